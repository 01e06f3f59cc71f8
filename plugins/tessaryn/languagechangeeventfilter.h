#ifndef TESSARYN_LANGUAGECHANGEEVENTFILTER_H
#define TESSARYN_LANGUAGECHANGEEVENTFILTER_H

#include <QObject>

// Installed on the application object: reports the application's own
// language changes and lets every event through.
class LanguageChangeEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit LanguageChangeEventFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void languageChangeEvent();
};

#endif
