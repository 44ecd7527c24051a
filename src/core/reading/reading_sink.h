#pragma once
// Where the reading step writes: five operations, in the order the step calls them.
// Texts are UTF-8; a line break inside them is CR LF. Colours are indices of the classic
// 16-colour palette.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zodiara {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Palette colours the reading uses.
inline constexpr int kColourDarkBlue = 1;     // (0, 0, 128)
inline constexpr int kColourLightGreen = 10;  // (0, 255, 0)
inline constexpr int kColourLightCyan = 11;   // (0, 255, 255)
inline constexpr int kColourYellow = 14;      // (255, 255, 0)
inline constexpr int kColourWhite = 15;       // (255, 255, 255)

// RGB of a classic 16-colour palette index; empty outside 0..15.
std::optional<Rgb> PaletteRgb(int index);

class ReadingSink {
public:
    virtual ~ReadingSink() = default;
    virtual void Clear() = 0;                             // the whole text becomes empty
    virtual void SetBold(bool bold) = 0;                  // for the text inserted next
    virtual void SetColour(int paletteIndex) = 0;         // for the text inserted next
    virtual void InsertText(std::string_view text) = 0;   // at the insertion point
    virtual void ShowReading() = 0;                       // bring the reading to the front
    // False for a sink that keeps nothing it is given: the reading step then classifies the
    // bodies only and builds no text.
    virtual bool KeepsText() const { return true; }
};

// Keeps nothing, for a chart whose reading is not wanted.
class NullSink final : public ReadingSink {
public:
    void Clear() override {}
    void SetBold(bool) override {}
    void SetColour(int) override {}
    void InsertText(std::string_view) override {}
    void ShowReading() override {}
    bool KeepsText() const override { return false; }
};

struct TextRun {
    std::string text;
    bool bold = false;
    int colour = 0;
    bool operator==(const TextRun&) const = default;
};

// Keeps what was written as runs of text, one per insert, with their attributes.
class RecordingSink final : public ReadingSink {
public:
    void Clear() override;
    void SetBold(bool bold) override;
    void SetColour(int paletteIndex) override;
    void InsertText(std::string_view text) override;
    void ShowReading() override;

    const std::vector<TextRun>& runs() const { return runs_; }
    std::string plainText() const;  // all runs joined
    int showCount() const { return shown_; }

private:
    std::vector<TextRun> runs_;
    bool bold_ = false;
    int colour_ = 0;
    int shown_ = 0;
};

}  // namespace zodiara
