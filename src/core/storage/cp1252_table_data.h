#pragma once
// The upper control range of Windows-1252: the character of every byte 0x80..0x9F.
// The other bytes are their own code points (0x00..0x7F and 0xA0..0xFF). The five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 control of the
// same number, so that every byte has a character and every such file reads back unchanged.

namespace zodiara {

struct Cp1252Mapping {
    unsigned char byte;
    char32_t codePoint;
};

inline constexpr unsigned char kCp1252TableFirstByte = 0x80;

inline constexpr Cp1252Mapping kCp1252Table[32] = {
    {0x80, U'\u20AC'},  // euro sign
    {0x81, U'\u0081'},  // undefined
    {0x82, U'\u201A'},  // single low-9 quotation mark
    {0x83, U'\u0192'},  // f with hook
    {0x84, U'\u201E'},  // double low-9 quotation mark
    {0x85, U'\u2026'},  // horizontal ellipsis
    {0x86, U'\u2020'},  // dagger
    {0x87, U'\u2021'},  // double dagger
    {0x88, U'\u02C6'},  // modifier circumflex
    {0x89, U'\u2030'},  // per mille sign
    {0x8A, U'\u0160'},  // S with caron
    {0x8B, U'\u2039'},  // single left-pointing angle quotation mark
    {0x8C, U'\u0152'},  // OE ligature
    {0x8D, U'\u008D'},  // undefined
    {0x8E, U'\u017D'},  // Z with caron
    {0x8F, U'\u008F'},  // undefined
    {0x90, U'\u0090'},  // undefined
    {0x91, U'\u2018'},  // left single quotation mark
    {0x92, U'\u2019'},  // right single quotation mark
    {0x93, U'\u201C'},  // left double quotation mark
    {0x94, U'\u201D'},  // right double quotation mark
    {0x95, U'\u2022'},  // bullet
    {0x96, U'\u2013'},  // en dash
    {0x97, U'\u2014'},  // em dash
    {0x98, U'\u02DC'},  // small tilde
    {0x99, U'\u2122'},  // trade mark sign
    {0x9A, U'\u0161'},  // s with caron
    {0x9B, U'\u203A'},  // single right-pointing angle quotation mark
    {0x9C, U'\u0153'},  // oe ligature
    {0x9D, U'\u009D'},  // undefined
    {0x9E, U'\u017E'},  // z with caron
    {0x9F, U'\u0178'},  // Y with diaeresis
};

}  // namespace zodiara
