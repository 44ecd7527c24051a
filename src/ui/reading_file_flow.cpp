#include "reading_file_flow.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "dialogs.h"
#include "program_identity.h"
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

// A name typed without extension gets the reading file's one, as the save dialog does it:
// only when the last part of the path has no dot at all and is not a folder.
QString WithReadingSuffix(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('.')) || info.isDir()) return path;
    return path + QLatin1Char('.') + kReadingFileSuffix;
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
    const std::string filePath = ToFileSystemPath(path);
    if (!zodiara::HasReadingFileExtension(filePath)) {
        dialogs_.showMessage(&parent_, MessageIcon::Critical, QString::fromUtf8(zodiara::kCheckFileMessage));
        return std::nullopt;
    }
    const zodiara::ReadingFileRead read = zodiara::ReadReadingFile(filePath);
    if (!read.lines) {
        const QString message = read.notAReadingFile ? QString::fromUtf8(zodiara::kCheckFileMessage)
                                                     : FromFileSystemText(read.error);
        dialogs_.showMessage(&parent_, MessageIcon::Critical, message);
        return std::nullopt;
    }
    zodiara::FormValues form = current;
    zodiara::ApplyReadingLines(*read.lines, form);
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
    if (const auto error = zodiara::WriteFileAtomically(ToFileSystemPath(path), encoded.bytes))
        dialogs_.showMessage(&parent_, MessageIcon::Critical, FromFileSystemText(*error));
}

}  // namespace zodiara::ui
