#pragma once
// The about box: modal, closed with OK; its two links open their pages and leave it open.

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

namespace zodiara::ui {

class UserDialogs;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(UserDialogs& dialogs, QWidget* parent = nullptr);

private slots:
    void openCoBrand();
    void openForum();

private:
    UserDialogs& dialogs_;
};

// Shows the about box and returns when the user has closed it.
void ShowAboutBox(QWidget* parent, UserDialogs& dialogs);

}  // namespace zodiara::ui
