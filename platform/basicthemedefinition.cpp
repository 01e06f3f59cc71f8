/*
 * Fills a theme definition with built-in colours and fonts and announces each later change to
 * them. The colour setters all end in setColor(), which drops a write that changes nothing, stores
 * the new value and then emits changed(); the two font setters follow the same steps on their own
 * members. The constructor writes straight into the array, so building a definition emits nothing.
 * In the other direction, syncToQml() takes a theme object and emits sync() with its item, but
 * only if that theme is the one attached to the item.
 */
#include "basicthemedefinition.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>

#include "platformtheme.h"

namespace Tessaryn::Platform
{

// Both fonts are copied from the application font here, once. Nothing in this class follows a
// later change of the application font, so a new font arrives only through the setters.
BasicThemeDefinition::BasicThemeDefinition(QObject *parent)
    : QObject(parent)
    , m_defaultFont(QGuiApplication::font())
    , m_smallFont(QGuiApplication::font())
{
    // fromRgb() ignores the alpha byte of the QRgb and gives an opaque colour, so 0x31363B works
    // without a leading FF. Every entry up to ColorCount needs a line in this constructor, because
    // an entry left out would stay a default, invalid QColor.
    m_colors[TextColor] = QColor::fromRgb(QRgb(0x31363B));
    // The same red, green and blue as TextColor, with alpha 153 of 255, which is 60 % opaque. It
    // needs the four-argument constructor because fromRgb() would drop the alpha.
    m_colors[DisabledTextColor] = QColor(0x31, 0x36, 0x3B, 153);
    m_colors[HighlightColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[HighlightedTextColor] = QColor::fromRgb(QRgb(0xEFF0FA));
    m_colors[BackgroundColor] = QColor::fromRgb(QRgb(0xEFF0F1));
    m_colors[AlternateBackgroundColor] = QColor::fromRgb(QRgb(0xBDC3C7));
    m_colors[FocusColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[HoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[ActiveTextColor] = QColor::fromRgb(QRgb(0x0176D3));
    m_colors[ActiveBackgroundColor] = QColor::fromRgb(QRgb(0x0176D3));
    m_colors[LinkColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[LinkBackgroundColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[VisitedLinkColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[VisitedLinkBackgroundColor] = QColor::fromRgb(QRgb(0x2196F3));
    // The negative, neutral and positive pairs each start with one value for text and background,
    // so the two halves of a pair have no contrast with each other until a style changes one.
    m_colors[NegativeTextColor] = QColor::fromRgb(QRgb(0xDA4453));
    m_colors[NegativeBackgroundColor] = QColor::fromRgb(QRgb(0xDA4453));
    m_colors[NeutralTextColor] = QColor::fromRgb(QRgb(0xF67400));
    m_colors[NeutralBackgroundColor] = QColor::fromRgb(QRgb(0xF67400));
    m_colors[PositiveTextColor] = QColor::fromRgb(QRgb(0x27AE60));
    m_colors[PositiveBackgroundColor] = QColor::fromRgb(QRgb(0x27AE60));
    // The button defaults repeat the general text, background and alternate values as separate
    // literals. They are not linked: a style that sets only textColor leaves button text at
    // 0x31363B.
    m_colors[ButtonTextColor] = QColor::fromRgb(QRgb(0x31363B));
    m_colors[ButtonBackgroundColor] = QColor::fromRgb(QRgb(0xEFF0F1));
    m_colors[ButtonAlternateBackgroundColor] = QColor::fromRgb(QRgb(0xBDC3C7));
    m_colors[ButtonHoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[ButtonFocusColor] = QColor::fromRgb(QRgb(0x2196F3));
    // The view background is lighter than the general one, and the general background value
    // 0xEFF0F1 serves here as the alternate.
    m_colors[ViewTextColor] = QColor::fromRgb(QRgb(0x31363B));
    m_colors[ViewBackgroundColor] = QColor::fromRgb(QRgb(0xFCFCFC));
    m_colors[ViewAlternateBackgroundColor] = QColor::fromRgb(QRgb(0xEFF0F1));
    m_colors[ViewHoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[ViewFocusColor] = QColor::fromRgb(QRgb(0x2196F3));
    // Text and background repeat HighlightedTextColor and HighlightColor. Hover and focus equal
    // the selection background, so by default they do not stand out against it.
    m_colors[SelectionTextColor] = QColor::fromRgb(QRgb(0xEFF0FA));
    m_colors[SelectionBackgroundColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[SelectionAlternateBackgroundColor] = QColor::fromRgb(QRgb(0x1D99F3));
    m_colors[SelectionHoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[SelectionFocusColor] = QColor::fromRgb(QRgb(0x2196F3));
    // Text and background are the general pair swapped, light on dark. The complementary set below
    // starts with the same swap and differs from this one only in its alternate background.
    m_colors[TooltipTextColor] = QColor::fromRgb(QRgb(0xEFF0F1));
    m_colors[TooltipBackgroundColor] = QColor::fromRgb(QRgb(0x31363B));
    m_colors[TooltipAlternateBackgroundColor] = QColor::fromRgb(QRgb(0x4D4D4D));
    m_colors[TooltipHoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[TooltipFocusColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[ComplementaryTextColor] = QColor::fromRgb(QRgb(0xEFF0F1));
    m_colors[ComplementaryBackgroundColor] = QColor::fromRgb(QRgb(0x31363B));
    m_colors[ComplementaryAlternateBackgroundColor] = QColor::fromRgb(QRgb(0x3B4045));
    m_colors[ComplementaryHoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[ComplementaryFocusColor] = QColor::fromRgb(QRgb(0x2196F3));
    // This is the only set whose default focus colour differs from its hover colour, so code that
    // treats the two as interchangeable shows a difference here first.
    m_colors[HeaderTextColor] = QColor::fromRgb(QRgb(0x232629));
    m_colors[HeaderBackgroundColor] = QColor::fromRgb(QRgb(0xE3E5E7));
    m_colors[HeaderAlternateBackgroundColor] = QColor::fromRgb(QRgb(0xEFF0F1));
    m_colors[HeaderHoverColor] = QColor::fromRgb(QRgb(0x2196F3));
    m_colors[HeaderFocusColor] = QColor::fromRgb(QRgb(0x93CEE9));

    // A font sized in pixels has no point size to reduce.
    if (m_smallFont.pointSizeF() > 2) {
        // A 10 point application font gives an 8 point small font. The check above keeps the
        // result above zero: a font of 2 points or less keeps its size.
        m_smallFont.setPointSizeF(m_smallFont.pointSizeF() - 2);
    }
}

BasicThemeDefinition::~BasicThemeDefinition() = default;

// Common end of all colour setters. The index is not range-checked, so it must be a real entry and
// never ColorCount.
void BasicThemeDefinition::setColor(Color index, const QColor &color)
{
    // Stops needless work, since each changed() makes every registered theme apply the definition
    // again. QColor equality also compares the colour model, so the same visible colour given as
    // HSL instead of RGB counts as a change.
    if (m_colors[index] == color) {
        return;
    }
    // Stored before the signal goes out, because directly connected listeners read the colours
    // back while it is being emitted.
    m_colors[index] = color;
    Q_EMIT changed();
}

// Like the setters below, this passes its own enumerator to setColor(). A wrong enumerator would
// still compile and would silently overwrite another colour, so check the pairing when copying one
// of them.
void BasicThemeDefinition::setTextColor(const QColor &color)
{
    setColor(TextColor, color);
}

// The alpha is stored as given. Changing textColor does not recompute this colour, so a style that
// changes one usually has to set both.
void BasicThemeDefinition::setDisabledTextColor(const QColor &color)
{
    setColor(DisabledTextColor, color);
}

void BasicThemeDefinition::setHighlightColor(const QColor &color)
{
    setColor(HighlightColor, color);
}

void BasicThemeDefinition::setHighlightedTextColor(const QColor &color)
{
    setColor(HighlightedTextColor, color);
}

void BasicThemeDefinition::setBackgroundColor(const QColor &color)
{
    setColor(BackgroundColor, color);
}

void BasicThemeDefinition::setAlternateBackgroundColor(const QColor &color)
{
    setColor(AlternateBackgroundColor, color);
}

void BasicThemeDefinition::setFocusColor(const QColor &color)
{
    setColor(FocusColor, color);
}

void BasicThemeDefinition::setHoverColor(const QColor &color)
{
    setColor(HoverColor, color);
}

void BasicThemeDefinition::setActiveTextColor(const QColor &color)
{
    setColor(ActiveTextColor, color);
}

void BasicThemeDefinition::setActiveBackgroundColor(const QColor &color)
{
    setColor(ActiveBackgroundColor, color);
}

void BasicThemeDefinition::setLinkColor(const QColor &color)
{
    setColor(LinkColor, color);
}

void BasicThemeDefinition::setLinkBackgroundColor(const QColor &color)
{
    setColor(LinkBackgroundColor, color);
}

void BasicThemeDefinition::setVisitedLinkColor(const QColor &color)
{
    setColor(VisitedLinkColor, color);
}

void BasicThemeDefinition::setVisitedLinkBackgroundColor(const QColor &color)
{
    setColor(VisitedLinkBackgroundColor, color);
}

void BasicThemeDefinition::setNegativeTextColor(const QColor &color)
{
    setColor(NegativeTextColor, color);
}

void BasicThemeDefinition::setNegativeBackgroundColor(const QColor &color)
{
    setColor(NegativeBackgroundColor, color);
}

void BasicThemeDefinition::setNeutralTextColor(const QColor &color)
{
    setColor(NeutralTextColor, color);
}

void BasicThemeDefinition::setNeutralBackgroundColor(const QColor &color)
{
    setColor(NeutralBackgroundColor, color);
}

void BasicThemeDefinition::setPositiveTextColor(const QColor &color)
{
    setColor(PositiveTextColor, color);
}

void BasicThemeDefinition::setPositiveBackgroundColor(const QColor &color)
{
    setColor(PositiveBackgroundColor, color);
}

// Changes the button set only. The general textColor keeps its value, as do the text colours of
// the other sets.
void BasicThemeDefinition::setButtonTextColor(const QColor &color)
{
    setColor(ButtonTextColor, color);
}

void BasicThemeDefinition::setButtonBackgroundColor(const QColor &color)
{
    setColor(ButtonBackgroundColor, color);
}

void BasicThemeDefinition::setButtonAlternateBackgroundColor(const QColor &color)
{
    setColor(ButtonAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setButtonHoverColor(const QColor &color)
{
    setColor(ButtonHoverColor, color);
}

void BasicThemeDefinition::setButtonFocusColor(const QColor &color)
{
    setColor(ButtonFocusColor, color);
}

void BasicThemeDefinition::setViewTextColor(const QColor &color)
{
    setColor(ViewTextColor, color);
}

void BasicThemeDefinition::setViewBackgroundColor(const QColor &color)
{
    setColor(ViewBackgroundColor, color);
}

void BasicThemeDefinition::setViewAlternateBackgroundColor(const QColor &color)
{
    setColor(ViewAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setViewHoverColor(const QColor &color)
{
    setColor(ViewHoverColor, color);
}

void BasicThemeDefinition::setViewFocusColor(const QColor &color)
{
    setColor(ViewFocusColor, color);
}

void BasicThemeDefinition::setSelectionTextColor(const QColor &color)
{
    setColor(SelectionTextColor, color);
}

void BasicThemeDefinition::setSelectionBackgroundColor(const QColor &color)
{
    setColor(SelectionBackgroundColor, color);
}

void BasicThemeDefinition::setSelectionAlternateBackgroundColor(const QColor &color)
{
    setColor(SelectionAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setSelectionHoverColor(const QColor &color)
{
    setColor(SelectionHoverColor, color);
}

void BasicThemeDefinition::setSelectionFocusColor(const QColor &color)
{
    setColor(SelectionFocusColor, color);
}

void BasicThemeDefinition::setTooltipTextColor(const QColor &color)
{
    setColor(TooltipTextColor, color);
}

void BasicThemeDefinition::setTooltipBackgroundColor(const QColor &color)
{
    setColor(TooltipBackgroundColor, color);
}

void BasicThemeDefinition::setTooltipAlternateBackgroundColor(const QColor &color)
{
    setColor(TooltipAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setTooltipHoverColor(const QColor &color)
{
    setColor(TooltipHoverColor, color);
}

void BasicThemeDefinition::setTooltipFocusColor(const QColor &color)
{
    setColor(TooltipFocusColor, color);
}

void BasicThemeDefinition::setComplementaryTextColor(const QColor &color)
{
    setColor(ComplementaryTextColor, color);
}

void BasicThemeDefinition::setComplementaryBackgroundColor(const QColor &color)
{
    setColor(ComplementaryBackgroundColor, color);
}

void BasicThemeDefinition::setComplementaryAlternateBackgroundColor(const QColor &color)
{
    setColor(ComplementaryAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setComplementaryHoverColor(const QColor &color)
{
    setColor(ComplementaryHoverColor, color);
}

void BasicThemeDefinition::setComplementaryFocusColor(const QColor &color)
{
    setColor(ComplementaryFocusColor, color);
}

void BasicThemeDefinition::setHeaderTextColor(const QColor &color)
{
    setColor(HeaderTextColor, color);
}

void BasicThemeDefinition::setHeaderBackgroundColor(const QColor &color)
{
    setColor(HeaderBackgroundColor, color);
}

void BasicThemeDefinition::setHeaderAlternateBackgroundColor(const QColor &color)
{
    setColor(HeaderAlternateBackgroundColor, color);
}

void BasicThemeDefinition::setHeaderHoverColor(const QColor &color)
{
    setColor(HeaderHoverColor, color);
}

void BasicThemeDefinition::setHeaderFocusColor(const QColor &color)
{
    setColor(HeaderFocusColor, color);
}
// smallFont is not derived again from the new font. It keeps the size and family it had until
// setSmallFont() is called.
void BasicThemeDefinition::setDefaultFont(const QFont &font)
{
    if (m_defaultFont == font) {
        return;
    }
    // Fonts share the changed() signal with the colours, so a font change also makes the themes
    // apply all their colours again.
    m_defaultFont = font;
    Q_EMIT changed();
}

// Takes the font as it is; the reduction by 2 points belongs to the constructor alone.
void BasicThemeDefinition::setSmallFont(const QFont &font)
{
    if (m_smallFont == font) {
        return;
    }
    m_smallFont = font;
    Q_EMIT changed();
}

void BasicThemeDefinition::syncToQml(PlatformTheme *object)
{
    // Every colour change of every theme comes through here: skip the
    // lookups while nothing listens.
    static const QMetaMethod syncSignal = QMetaMethod::fromSignal(&BasicThemeDefinition::sync);
    // The null test comes first because object is dereferenced below. isSignalConnected() costs
    // far less than the cast and the attached-object lookup that follow.
    if (!object || !isSignalConnected(syncSignal)) {
        return;
    }
    // Yields null when the theme's parent is not a QQuickItem, or when it has no parent; then
    // nothing is emitted.
    auto *item = qobject_cast<QQuickItem *>(object->parent());
    // A theme can be a child of an item without being its attached theme, and only the attached
    // one may speak for the item. Passing false keeps the lookup from creating an attached theme
    // as a side effect; if there is none, the null result does not match object.
    if (item && qmlAttachedPropertiesObject<PlatformTheme>(item, false) == object) {
        Q_EMIT sync(item);
    }
}

}

#include "moc_basicthemedefinition.cpp"
