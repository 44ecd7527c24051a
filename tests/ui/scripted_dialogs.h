#pragma once
// A stand-in for the program's message boxes, file dialogs and browser: it records what the
// program showed or opened and answers questions and file dialogs from queues, so that a
// test never enters a modal loop.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

#include "dialogs.h"

namespace zodiara::ui::testing {

class ScriptedDialogs final : public UserDialogs {
public:
    struct Message {
        MessageIcon icon;
        QString text;
        bool operator==(const Message&) const = default;
    };

    // What was shown, in order.
    std::vector<Message> messages;       // showMessage
    std::vector<Message> questions;      // askYesNo
    std::vector<FileRequest> fileRequests;
    std::vector<QUrl> openedUrls;

    // Answers, taken from the front. A question without a queued answer fails the test and
    // is answered No; a file dialog without a queued answer is cancelled (empty path).
    std::deque<bool> yesNoAnswers;
    std::deque<QString> fileAnswers;
    // Print dialogs: each answer is a PDF file the printer then prints into; without one the
    // dialog is cancelled.
    int printRequests = 0;
    std::deque<QString> printAnswers;

    // Runs while a message is "on screen" (after it has been recorded), for tests that look
    // at the window at that moment.
    std::function<void(const Message&)> onMessage;

    void showMessage(QWidget*, MessageIcon icon, const QString& text) override {
        messages.push_back({icon, text});
        if (onMessage) onMessage(messages.back());
    }

    bool askYesNo(QWidget*, MessageIcon icon, const QString& text) override {
        questions.push_back({icon, text});
        if (yesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    QString chooseFile(QWidget*, const FileRequest& request) override {
        fileRequests.push_back(request);
        if (fileAnswers.empty()) return {};
        QString path = fileAnswers.front();
        fileAnswers.pop_front();
        return path;
    }

    bool choosePrinter(QWidget*, QPrinter& printer) override {
        ++printRequests;
        if (printAnswers.empty()) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printAnswers.front());
        printAnswers.pop_front();
        return true;
    }

    void openUrl(const QUrl& url) override { openedUrls.push_back(url); }

    // The only message shown so far; fails the test unless exactly one was shown.
    Message onlyMessage() const {
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? Message{MessageIcon::Information, QString()} : messages.back();
    }

    void forget() {
        messages.clear();
        questions.clear();
        fileRequests.clear();
        openedUrls.clear();
    }
};

}  // namespace zodiara::ui::testing
