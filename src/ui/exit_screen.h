#pragma once
// The exit screen shown once the main window has closed: an appeal to support the forum,
// links to the forum and to the software catalogue, and a form to recommend the program to
// a friend. The program ends from here.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zodiara::ui {

class UserDialogs;

// What the referral form sends, trimmed.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The referral page with the query taf1..taf6. Every value is percent-encoded in full, so
// that "&", "=", "#" or "+" typed by the user stay inside their value.
QUrl ReferralAddress(const Referral& referral);

class ExitScreen : public QWidget {
    Q_OBJECT
public:
    explicit ExitScreen(UserDialogs& dialogs, QWidget* parent = nullptr);

    // The four appeals, one of which is shown, picked at random when the screen is built.
    static QStringList appeals();

public slots:
    // Checks the five boxes and, when they pass, opens the referral page. The screen stays
    // open with the texts as typed, so the user can send again.
    void submitReferral();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void visitForum(bool checked);
    void openCatalogue();

private:
    QString boxText(QObject* box) const;
    void setBoxText(QObject* box, const QString& text);
    void refuse(const QString& message);

    UserDialogs& dialogs_;
    QLabel* appeal_ = nullptr;
    QCheckBox* visit_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* email_ = nullptr;
    QPlainTextEdit* message_ = nullptr;
    QLineEdit* friendName_ = nullptr;
    QLineEdit* friendEmail_ = nullptr;
    QHash<QObject*, QString> placeholders_;
};

// Builds the exit screen and shows it centred, above other windows, without taking the
// focus. The caller owns the screen.
ExitScreen* ShowExitScreen(UserDialogs& dialogs);

}  // namespace zodiara::ui
