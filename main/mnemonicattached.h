#ifndef TESSARYN_MNEMONICATTACHED_H
#define TESSARYN_MNEMONICATTACHED_H

#include <QKeySequence>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "tessaryn_export.h"

// Gives a control an Alt-key mnemonic taken from its label. Each sequence
// has one owner in the whole process; a heavier control takes a sequence
// from a lighter one, which then picks another character.
class TESSARYN_EXPORT MnemonicAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MnemonicData)
    QML_UNCREATABLE("Cannot create objects of type MnemonicData, use it as an attached property")
    QML_ATTACHED(MnemonicAttached)

    // The label; "&" marks a preferred character, "&&" is a literal "&".
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    // The label without markers; while active, rich text with the mnemonic
    // character underlined.
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    // The label with "&" before the mnemonic character.
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY mnemonicLabelChanged FINAL)
    // Whether the control takes part in the assignment.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(MnemonicAttached::ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    // Alt plus the chosen character; empty without one.
    Q_PROPERTY(QKeySequence sequence READ sequence NOTIFY sequenceChanged FINAL)
    // True while the mnemonics are shown: Alt is held in the active window.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    enum ControlType {
        ActionElement = 0,
        DialogButton,
        MenuItem,
        FormLabel,
        SecondaryControl,
    };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;

    QString label() const;
    void setLabel(const QString &label);

    QString richTextLabel() const;
    QString mnemonicLabel() const;

    bool enabled() const;
    void setEnabled(bool enabled);

    ControlType controlType() const;
    void setControlType(ControlType type);

    QKeySequence sequence() const;

    bool active() const;
    void setActive(bool active);

    static MnemonicAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void labelChanged();
    void enabledChanged();
    void sequenceChanged();
    void richTextLabelChanged();
    void mnemonicLabelChanged();
    void controlTypeChanged();
    void activeChanged();

private:
    void calculateWeights();
    void updateSequence();
    void takeSequence(const QKeySequence &sequence, QChar character, const QString &text);
    void onAltPressed();
    void onAltReleased();

    QString m_label;
    // What richTextLabel answers; empty means the label without markers.
    QString m_displayedLabel;
    // The label with the mnemonic character underlined, as rich text.
    QString m_underlinedLabel;
    QString m_mnemonicLabel;
    QKeySequence m_sequence;
    // Label characters by their weight, each weight unique; null where no
    // character has the weight.
    std::vector<QChar> m_weights;
    // The largest weight of a character, 0 without one.
    int m_topWeight = 0;
    int m_baseWeight = 0;
    int m_weight = 0;
    ControlType m_controlType = SecondaryControl;
    bool m_enabled = true;
    bool m_active = false;
};

#endif
