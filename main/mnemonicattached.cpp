#include "mnemonicattached.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include <QHash>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSet>

#include "mnemoniceventfilter.h"

using namespace Qt::StringLiterals;
using Tessaryn::MnemonicEventFilter;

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
QString withoutMarkerAmpersands(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == u'&' && i + 1 < size && text[i + 1] != u'&') {
            ++i;
        }
        result.append(text[i]);
    }
    return result;
}

// The label text being rewritten in one pass: the part already passed
// over is in done, the rest is text from position next on. Positions are
// those of done followed by the rest, as if the text were edited in place.
class LabelRewrite
{
public:
    explicit LabelRewrite(const QString &text)
        : text(text)
    {
        done.reserve(text.size());
    }

    qsizetype size() const
    {
        return done.size() + text.size() - next;
    }

    // The character at position done.size() + offset.
    QChar ahead(qsizetype offset) const
    {
        return text[next + offset];
    }

    qsizetype remaining() const
    {
        return text.size() - next;
    }

    // How many characters of the rest come before the next c.
    qsizetype distanceTo(QChar c) const
    {
        const qsizetype at = text.indexOf(c, next);
        return at == -1 ? remaining() : at - next;
    }

    // Passes over count characters of the rest as they are.
    void keep(qsizetype count)
    {
        count = qMin(count, remaining());
        done.append(QStringView(text).mid(next, count));
        next += count;
    }

    void skip(qsizetype count)
    {
        next += qMin(count, remaining());
    }

    QString result()
    {
        keep(remaining());
        return done;
    }

    // Drops an accelerator group such as the "(F)" that CJK labels append,
    // when the letter inside the parentheses is the first character of the
    // rest and the "(" ends done. Returns how many characters of what is
    // now the rest were before the letter's position: they are to be kept
    // unsearched.
    qsizetype removeAcceleratorGroup()
    {
        const qsizetype p = done.size();
        if (p < 1 || remaining() < 2 || done[p - 1] != u'(' || ahead(1) != u')' || !ahead(0).isLetterOrNumber()) {
            return 0;
        }
        qsizetype before = -1;
        for (qsizetype i = p - 2; i >= 0; --i) {
            if (done[i].isLetterOrNumber()) {
                before = i;
                break;
            }
        }
        // The first letter or number after the ")", as an offset in the rest.
        qsizetype after = remaining();
        for (qsizetype i = 2; i < remaining(); ++i) {
            if (ahead(i).isLetterOrNumber()) {
                after = i;
                break;
            }
        }
        if (before == -1) {
            // The group and what follows it up to the next letter or number.
            done.chop(1);
            skip(after);
            return 1;
        }
        if (after == remaining()) {
            // The group and the non-letters between the text and it.
            done.truncate(before + 1);
            skip(2);
            return p - (before + 1);
        }
        return 0;
    }

    QString done;

private:
    const QString &text;
    qsizetype next = 0;
};

// Removes the "&" markers ("&&" stands for one "&") and the accelerator
// groups that go with them, in one pass.
QString removeAcceleratorMarker(const QString &s)
{
    LabelRewrite rewrite(s);
    bool markerRemoved = false;
    while (rewrite.remaining() > 0) {
        if (const qsizetype run = rewrite.distanceTo(u'&'); run != 0) {
            rewrite.keep(run);
            continue;
        }
        if (rewrite.remaining() == 1) {
            break;
        }
        const QChar following = rewrite.ahead(1);
        if (following.isLetterOrNumber()) {
            rewrite.skip(1);
            markerRemoved = true;
            // The search goes on after the marked character.
            rewrite.keep(rewrite.removeAcceleratorGroup() + 1);
        } else if (following == u'&') {
            rewrite.skip(1);
            rewrite.keep(1);
        } else {
            rewrite.keep(1);
        }
    }
    QString result = rewrite.result();
    if (markerRemoved) {
        return result;
    }

    // CJK labels may carry a group without a marker.
    const bool hasCjk = std::any_of(result.cbegin(), result.cend(), [](QChar c) {
        return c.unicode() > 0x2DFF;
    });
    if (!hasCjk) {
        return result;
    }
    const QString withoutMarkers = std::move(result);
    LabelRewrite groups(withoutMarkers);
    while (groups.remaining() > 0) {
        groups.keep(groups.distanceTo(u'(') + 1);
        groups.keep(groups.removeAcceleratorGroup());
    }
    return groups.result();
}

// The label without markers as rich text that shows it as it is.
QString plainRichText(const QString &label)
{
    return removeAcceleratorMarker(label).toHtmlEscaped();
}

// The smallest weight from a given one on that no character has taken yet,
// found in near-constant time: long labels give thousands of characters
// the same starting weight.
class FreeWeights
{
public:
    explicit FreeWeights(qsizetype count)
        : m_next(count)
    {
        std::iota(m_next.begin(), m_next.end(), 0);
    }

    int find(int weight)
    {
        int free = weight;
        while (m_next[free] != free) {
            m_next[free] = m_next[m_next[free]];
            free = m_next[free];
        }
        return free;
    }

    void take(int weight)
    {
        m_next[weight] = weight + 1;
    }

private:
    std::vector<int> m_next;
};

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
    return m_displayedLabel.isEmpty() ? plainRichText(m_label) : m_displayedLabel;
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
    m_weight = m_baseWeight + m_topWeight;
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
        m_displayedLabel = plainRichText(m_label);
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
    const qsizetype length = m_label.size();
    m_weights.assign(size_t(253 + length), QChar());
    m_topWeight = 0;
    bool wordStart = true;
    bool wanted = false;
    // No weight starts above 51 + 150 + 50; each character moves one up.
    FreeWeights freeWeights(253 + length);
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

        weight = freeWeights.find(weight);
        if (c != u'&') {
            freeWeights.take(weight);
            m_weights[size_t(weight)] = c;
            m_topWeight = std::max(m_topWeight, weight);
        }
        wanted = false;
    }
    m_weight = m_baseWeight + m_topWeight;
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
    const QString plain = removeAcceleratorMarker(text);
    m_displayedLabel = plain.toHtmlEscaped();

    if (!m_enabled) {
        if (m_mnemonicLabel != plain) {
            m_mnemonicLabel = plain;
            Q_EMIT mnemonicLabelChanged();
            Q_EMIT richTextLabelChanged();
        }
        return;
    }

    m_mnemonicLabel = text;
    m_mnemonicLabel = withoutMarkerAmpersands(text);

    MnemonicAttached *displaced = nullptr;
    // A long label repeats its characters: weigh each one once.
    QSet<QChar> tried;
    for (int weight = m_topWeight; weight > 0; --weight) {
        const QChar character = m_weights[size_t(weight)];
        if (character.isNull() || tried.contains(character)) {
            continue;
        }
        tried.insert(character);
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
    const QString plain = withoutMarkerAmpersands(text);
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
    m_displayedLabel = plainRichText(m_label);
    Q_EMIT richTextLabelChanged();
    m_active = false;
    Q_EMIT activeChanged();
}
