#include "mnemonicattached.h"

#include <algorithm>

#include <QHash>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QRegularExpression>

#include "mnemoniceventfilter.h"

using namespace Qt::StringLiterals;

namespace
{

// Who owns each sequence, across all windows of the process.
using MnemonicRegistry = QHash<QKeySequence, MnemonicAttached *>;
Q_GLOBAL_STATIC(MnemonicRegistry, s_registry)

void releaseSequence(const QKeySequence &sequence, const MnemonicAttached *owner)
{
    if (sequence.isEmpty() || s_registry.isDestroyed()) {
        return;
    }
    const auto it = s_registry->constFind(sequence);
    if (it != s_registry->cend() && it.value() == owner) {
        s_registry->erase(it);
    }
}

int baseWeight(MnemonicAttached::ControlType type)
{
    switch (type) {
    case MnemonicAttached::ActionElement:
        return 50;
    case MnemonicAttached::DialogButton:
        return 300;
    case MnemonicAttached::MenuItem:
        return 250;
    case MnemonicAttached::FormLabel:
        return 20;
    case MnemonicAttached::SecondaryControl:
        break;
    }
    return 10;
}

// "&" in front of any other character goes; "&&" stays.
const QRegularExpression &markerExpression()
{
    static const QRegularExpression expression(u"\\&([^\\&])"_s);
    return expression;
}

// Drops an accelerator group such as the "(F)" that CJK labels append, when
// s[p] is the letter inside the parentheses.
void removeAcceleratorGroup(QString &s, qsizetype p)
{
    if (p < 1 || p + 1 >= s.size() || s[p - 1] != u'(' || s[p + 1] != u')' || !s[p].isLetterOrNumber()) {
        return;
    }
    qsizetype before = -1;
    for (qsizetype i = p - 2; i >= 0; --i) {
        if (s[i].isLetterOrNumber()) {
            before = i;
            break;
        }
    }
    qsizetype after = s.size();
    for (qsizetype i = p + 2; i < s.size(); ++i) {
        if (s[i].isLetterOrNumber()) {
            after = i;
            break;
        }
    }
    if (before == -1) {
        s.remove(p - 1, after - (p - 1));
    } else if (after == s.size()) {
        s.remove(before + 1, p + 1 - before);
    }
}

QString removeAcceleratorMarker(QString s)
{
    bool markerRemoved = false;
    qsizetype from = 0;
    qsizetype at;
    while ((at = s.indexOf(u'&', from)) != -1) {
        if (at + 1 == s.size()) {
            break;
        }
        const QChar next = s[at + 1];
        if (next.isLetterOrNumber()) {
            s.remove(at, 1);
            removeAcceleratorGroup(s, at);
            markerRemoved = true;
        } else if (next == u'&') {
            s.remove(at, 1);
        }
        from = at + 1;
    }
    if (markerRemoved) {
        return s;
    }

    // CJK labels may carry a group without a marker.
    const bool hasCjk = std::any_of(s.cbegin(), s.cend(), [](QChar c) {
        return c.unicode() > 0x2DFF;
    });
    if (hasCjk) {
        qsizetype open = 0;
        while ((open = s.indexOf(u'(', open)) != -1) {
            ++open;
            removeAcceleratorGroup(s, open);
        }
    }
    return s;
}

}

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
{
    if (MnemonicEventFilter *filter = MnemonicEventFilter::instance()) {
        connect(filter, &MnemonicEventFilter::altPressed, this, &MnemonicAttached::onAltPressed);
        connect(filter, &MnemonicEventFilter::altReleased, this, &MnemonicAttached::onAltReleased);
    }
}

MnemonicAttached::~MnemonicAttached()
{
    releaseSequence(m_sequence, this);
}

QString MnemonicAttached::label() const
{
    return m_label;
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (m_label == label) {
        return;
    }
    m_label = label;
    updateSequence();
    Q_EMIT labelChanged();
}

QString MnemonicAttached::richTextLabel() const
{
    return m_displayedLabel.isEmpty() ? removeAcceleratorMarker(m_label) : m_displayedLabel;
}

QString MnemonicAttached::mnemonicLabel() const
{
    return m_mnemonicLabel;
}

bool MnemonicAttached::enabled() const
{
    return m_enabled;
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    updateSequence();
    Q_EMIT enabledChanged();
}

MnemonicAttached::ControlType MnemonicAttached::controlType() const
{
    return m_controlType;
}

// Changes the weight only; the sequence stays until the next update.
void MnemonicAttached::setControlType(ControlType type)
{
    if (m_controlType == type) {
        return;
    }
    m_controlType = type;
    m_baseWeight = baseWeight(type);
    m_weight = m_weights.isEmpty() ? m_baseWeight : m_baseWeight + m_weights.lastKey();
    Q_EMIT controlTypeChanged();
}

QKeySequence MnemonicAttached::sequence() const
{
    return m_sequence;
}

bool MnemonicAttached::active() const
{
    return m_active;
}

void MnemonicAttached::setActive(bool active)
{
    if (!m_active && !active) {
        return;
    }
    m_active = active;
    if (active) {
        if (m_displayedLabel != m_underlinedLabel) {
            m_displayedLabel = m_underlinedLabel;
            Q_EMIT richTextLabelChanged();
        }
    } else {
        m_displayedLabel = removeAcceleratorMarker(m_label);
        Q_EMIT richTextLabelChanged();
    }
    Q_EMIT activeChanged();
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}

// Word starts, an "&" in front and an early position make a character
// weigh more.
void MnemonicAttached::calculateWeights()
{
    m_weights.clear();
    const qsizetype length = m_label.size();
    bool wordStart = true;
    bool wanted = false;
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = m_label[i];
        if (!c.isLetterOrNumber() && c != u'&') {
            wordStart = true;
            continue;
        }

        int weight = 1;
        if (i == 0) {
            weight = 51;
        } else if (wordStart) {
            weight = 51;
            wordStart = false;
        } else {
            wordStart = false;
        }
        if (wanted) {
            weight += 150;
        }
        if (i < 50) {
            weight += 50 - int(i);
        }

        if (c == u'&' && i + 1 < length && m_label[i + 1] != u'&' && m_label[i + 1].isLetterOrNumber()) {
            wanted = true;
            continue;
        }

        while (m_weights.contains(weight)) {
            ++weight;
        }
        if (c != u'&') {
            m_weights.insert(weight, c);
        }
        wanted = false;
    }
    m_weight = m_weights.isEmpty() ? m_baseWeight : m_baseWeight + m_weights.lastKey();
}

void MnemonicAttached::updateSequence()
{
    if (!m_sequence.isEmpty()) {
        releaseSequence(m_sequence, this);
        m_sequence = QKeySequence();
    }

    calculateWeights();

    // "& " is a literal ampersand.
    QString text = m_label;
    text.replace(u"& "_s, u"&& "_s);
    m_displayedLabel = removeAcceleratorMarker(text);

    if (!m_enabled) {
        if (m_mnemonicLabel != m_displayedLabel) {
            m_mnemonicLabel = m_displayedLabel;
            Q_EMIT mnemonicLabelChanged();
            Q_EMIT richTextLabelChanged();
        }
        return;
    }

    m_mnemonicLabel = text;
    m_mnemonicLabel.replace(markerExpression(), u"\\1"_s);

    MnemonicAttached *displaced = nullptr;
    for (auto it = m_weights.cend(); it != m_weights.cbegin();) {
        --it;
        const QChar character = it.value();
        const QKeySequence candidate = QKeySequence::fromString(u"Alt+"_s + character, QKeySequence::NativeText);
        if (candidate.isEmpty()) {
            continue;
        }
        MnemonicAttached *owner = s_registry->value(candidate);
        if (owner && owner->m_weight >= m_weight) {
            continue;
        }
        if (owner) {
            s_registry->remove(candidate);
            owner->m_sequence = QKeySequence();
            displaced = owner;
        }
        takeSequence(candidate, character, text);
        break;
    }
    // The displaced owner is strictly lighter, so the chain ends.
    if (displaced) {
        displaced->updateSequence();
    }

    if (!m_sequence.isEmpty()) {
        Q_EMIT sequenceChanged();
    }
    Q_EMIT richTextLabelChanged();
    Q_EMIT mnemonicLabelChanged();
}

void MnemonicAttached::takeSequence(const QKeySequence &sequence, QChar character, const QString &text)
{
    s_registry->insert(sequence, this);
    m_sequence = sequence;

    // The label is plain text: escape it around the markup.
    QString plain = text;
    plain.replace(markerExpression(), u"\\1"_s);
    const qsizetype underlined = plain.indexOf(character);
    if (underlined == -1) {
        m_underlinedLabel = plain.toHtmlEscaped();
    } else {
        m_underlinedLabel = plain.left(underlined).toHtmlEscaped() + u"<u>"_s + QString(character).toHtmlEscaped()
            + u"</u>"_s + plain.mid(underlined + 1).toHtmlEscaped();
    }

    m_mnemonicLabel = text;
    const qsizetype marked = m_mnemonicLabel.indexOf(character);
    if (marked != -1 && (marked == 0 || m_mnemonicLabel[marked - 1] != u'&')) {
        m_mnemonicLabel.insert(marked, u'&');
    }
}

void MnemonicAttached::onAltPressed()
{
    if (m_active || m_underlinedLabel.isEmpty()) {
        return;
    }
    auto *item = qobject_cast<QQuickItem *>(parent());
    QQuickWindow *itemWindow = item ? item->window() : nullptr;
    if (!itemWindow) {
        return;
    }
    QWindow *window = QQuickRenderControl::renderWindowFor(itemWindow);
    if (!window) {
        window = itemWindow;
    }
    if (!window->isActive()) {
        return;
    }
    m_displayedLabel = m_underlinedLabel;
    Q_EMIT richTextLabelChanged();
    m_active = true;
    Q_EMIT activeChanged();
}

void MnemonicAttached::onAltReleased()
{
    if (!m_active || m_underlinedLabel.isEmpty()) {
        return;
    }
    m_displayedLabel = removeAcceleratorMarker(m_label);
    Q_EMIT richTextLabelChanged();
    m_active = false;
    Q_EMIT activeChanged();
}
