#include "reading_file_flow.h"

#include <QFile>
#include <QStringList>

#include "dialogs.h"
#include "program_identity.h"
#include "run/reading_form.h"
#include "storage/atomic_file.h"
#include "storage/reading_file.h"

namespace zodiara::ui {
namespace {

const QString kReadingFileFilter = QStringLiteral("Zodiara (*.zdr)");
const QString kReadingFileSuffix = QStringLiteral("zdr");
const QString kOpenTitle = QStringLiteral("Select the source file");

// The question before a save that would leave characters out, naming each field and what it
// would lose.
QString LostCharactersQuestion(const std::vector<zodiara::LostCharacters>& lost) {
    QStringList parts;
    for (const auto& field : lost) {
        parts << QStringLiteral("%1 would lose \"%2\"")
                     .arg(QString::fromStdString(field.field), QString::fromStdString(field.characters));
    }
    return QStringLiteral("The file cannot hold some characters: %1. Save without them?")
        .arg(parts.join(QStringLiteral(", ")));
}

// Texts of the storage routines name files with the bytes the file system uses.
QString FromFileSystemText(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

std::string ToFileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A name typed without extension gets the reading file's one, as the save dialog does it.
QString WithReadingSuffix(const QString& path) {
    return QFile::decodeName(zodiara::WithReadingFileExtension(ToFileSystemPath(path)).c_str());
}

}  // namespace

ReadingFileFlow::ReadingFileFlow(UserDialogs& dialogs, QWidget& parent) : dialogs_(dialogs), parent_(parent) {}

QString ReadingFileFlow::chooseFile(bool save, const QString& title, const QString& initialName) {
    const FileRequest request{
        .save = save,
        .title = title,
        .initialName = initialName,
        .filter = kReadingFileFilter,
        .defaultSuffix = kReadingFileSuffix,
    };
    const QString path = dialogs_.chooseFile(&parent_, request);
    if (path.isEmpty() || !save) return path;
    // Whatever dialog answered, a name typed without extension is saved as a reading file.
    return WithReadingSuffix(path);
}

std::optional<zodiara::FormValues> ReadingFileFlow::open(const zodiara::FormValues& current) {
    const QString path = chooseFile(false, kOpenTitle, QString());
    if (path.isEmpty()) return std::nullopt;
    return openFile(path, current);
}

std::optional<zodiara::FormValues> ReadingFileFlow::openFile(const QString& path,
                                                             const zodiara::FormValues& current) {
    const std::string filePath = ToFileSystemPath(path);
    if (!zodiara::HasReadingFileExtension(filePath)) {
        dialogs_.showMessage(&parent_, MessageIcon::Critical, QString::fromUtf8(zodiara::kCheckFileMessage));
        return std::nullopt;
    }
    const zodiara::Result<std::string> content = zodiara::ReadReadingFile(filePath);
    if (!content) {
        dialogs_.showMessage(&parent_, MessageIcon::Critical, FromFileSystemText(content.error().message));
        return std::nullopt;
    }
    // Each control takes its line on its own terms; a value it refuses leaves it as it was.
    zodiara::FormValues form = current;
    if (const zodiara::Status applied = zodiara::ApplyReadingFile(*content, form); !applied) {
        dialogs_.showMessage(&parent_, MessageIcon::Critical, QString::fromStdString(applied.error().message));
        return std::nullopt;
    }
    return form;
}

void ReadingFileFlow::save(const zodiara::BirthData& birth, int zoneIndex) {
    const QString path = chooseFile(true, kAppTitle, lastSaveFileName_);
    if (path.isEmpty()) return;
    lastSaveFileName_ = path;

    const zodiara::EncodedReading encoded = zodiara::EncodeReadingFile(birth, zoneIndex);
    if (!encoded.lost.empty() &&
        !dialogs_.askYesNo(&parent_, MessageIcon::Information, LostCharactersQuestion(encoded.lost)))
        return;
    // The file is replaced only once the new one is completely written; on failure the user
    // is told, and a file that was there stays as it was.
    const zodiara::Status written = zodiara::WriteFileAtomically(ToFileSystemPath(path), encoded.bytes);
    if (!written) dialogs_.showMessage(&parent_, MessageIcon::Critical, FromFileSystemText(written.error().message));
}

}  // namespace zodiara::ui
