/*
 * Declares the store of fifty colours and two fonts that a style file fills through QML
 * properties. A property write goes through its setter to the private array and, if the value
 * differs, ends in changed(), on which BasicThemeInstance has its registered themes apply the
 * definition again. The getters only read the array or a font member. syncToQml() runs the other
 * way, from a theme back to the style file, through the sync() signal. The private Color enum ties
 * these parts together, since each colour accessor names one of its entries.
 */
#ifndef TESSARYN_BASICTHEMEDEFINITION_H
#define TESSARYN_BASICTHEMEDEFINITION_H

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>

#include "tessarynplatform_export.h"

// A forward declaration is enough because only pointers to the item appear here. The generated
// meta-object code needs the full type, which Q_MOC_INCLUDE in the class supplies.
class QQuickItem;

namespace Tessaryn::Platform
{
// Used only as a pointer in this header; the source file includes the full definition for the
// attached-object lookup.
class PlatformTheme;

// The colours and fonts of the built-in theme: the root object of a style's
// Theme.qml, or the built-in defaults when no such file loads. Besides the
// twenty general colours it holds five per colour set (text, background,
// alternate background, hover, focus).
class TESSARYNPLATFORM_EXPORT BasicThemeDefinition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE(<QQuickItem>)

    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setDisabledTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setActiveTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setActiveBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setLinkBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setVisitedLinkColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setVisitedLinkBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setNegativeTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setNegativeBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setNeutralTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setNeutralBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setPositiveTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setPositiveBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor WRITE setButtonTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonBackgroundColor READ buttonBackgroundColor WRITE setButtonBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonAlternateBackgroundColor READ buttonAlternateBackgroundColor WRITE setButtonAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonHoverColor READ buttonHoverColor WRITE setButtonHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor buttonFocusColor READ buttonFocusColor WRITE setButtonFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewTextColor READ viewTextColor WRITE setViewTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewBackgroundColor READ viewBackgroundColor WRITE setViewBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewAlternateBackgroundColor READ viewAlternateBackgroundColor WRITE setViewAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewHoverColor READ viewHoverColor WRITE setViewHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor viewFocusColor READ viewFocusColor WRITE setViewFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionTextColor READ selectionTextColor WRITE setSelectionTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionBackgroundColor READ selectionBackgroundColor WRITE setSelectionBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionAlternateBackgroundColor READ selectionAlternateBackgroundColor WRITE setSelectionAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionHoverColor READ selectionHoverColor WRITE setSelectionHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor selectionFocusColor READ selectionFocusColor WRITE setSelectionFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipTextColor READ tooltipTextColor WRITE setTooltipTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipBackgroundColor READ tooltipBackgroundColor WRITE setTooltipBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipAlternateBackgroundColor READ tooltipAlternateBackgroundColor WRITE setTooltipAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipHoverColor READ tooltipHoverColor WRITE setTooltipHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tooltipFocusColor READ tooltipFocusColor WRITE setTooltipFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryTextColor READ complementaryTextColor WRITE setComplementaryTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryBackgroundColor READ complementaryBackgroundColor WRITE setComplementaryBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryAlternateBackgroundColor READ complementaryAlternateBackgroundColor WRITE setComplementaryAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryHoverColor READ complementaryHoverColor WRITE setComplementaryHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor complementaryFocusColor READ complementaryFocusColor WRITE setComplementaryFocusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerTextColor READ headerTextColor WRITE setHeaderTextColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerBackgroundColor READ headerBackgroundColor WRITE setHeaderBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerAlternateBackgroundColor READ headerAlternateBackgroundColor WRITE setHeaderAlternateBackgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerHoverColor READ headerHoverColor WRITE setHeaderHoverColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor headerFocusColor READ headerFocusColor WRITE setHeaderFocusColor NOTIFY changed FINAL)

    Q_PROPERTY(QFont defaultFont READ defaultFont WRITE setDefaultFont NOTIFY changed FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont WRITE setSmallFont NOTIFY changed FINAL)

public:
    // The parent must stay optional, since QML can create the type only through a constructor
    // callable without arguments. BasicThemeInstance holds definitions in a unique_ptr and makes
    // its own without a parent; a parent as well would give the object two owners.
    explicit BasicThemeDefinition(QObject *parent = nullptr);
    // Being virtual, it lets an owner delete an object of a derived type through a
    // BasicThemeDefinition pointer, which matters because syncToQml() can be overridden.
    ~BasicThemeDefinition() override;

    // Getters return copies, so a colour fetched earlier does not follow a later write; listeners
    // have to read again after changed(). They are inline array reads with no fallback: a colour
    // that was set to an invalid QColor comes back invalid.
    QColor textColor() const { return m_colors[TextColor]; }
    // Colour setters are defined in the source file and emit changed() only if the value differs.
    // Setting the present value again is therefore cheap and cannot start a chain of signals.
    void setTextColor(const QColor &color);
    // The only colour that starts out translucent. What appears on screen therefore depends on the
    // background under it.
    QColor disabledTextColor() const { return m_colors[DisabledTextColor]; }
    void setDisabledTextColor(const QColor &color);
    // Kept apart from selectionBackgroundColor although both start at the same value. Writing one
    // leaves the other unchanged.
    QColor highlightColor() const { return m_colors[HighlightColor]; }
    void setHighlightColor(const QColor &color);
    QColor highlightedTextColor() const { return m_colors[HighlightedTextColor]; }
    void setHighlightedTextColor(const QColor &color);
    // The general background. The button, view, selection, tooltip, complementary and header sets
    // each have their own entry and do not fall back to this one.
    QColor backgroundColor() const { return m_colors[BackgroundColor]; }
    void setBackgroundColor(const QColor &color);
    QColor alternateBackgroundColor() const { return m_colors[AlternateBackgroundColor]; }
    void setAlternateBackgroundColor(const QColor &color);
    // Focus and hover are separate entries that start equal, here and in most of the sets below. A
    // style that wants to tell them apart can set just one of them.
    QColor focusColor() const { return m_colors[FocusColor]; }
    void setFocusColor(const QColor &color);
    QColor hoverColor() const { return m_colors[HoverColor]; }
    void setHoverColor(const QColor &color);
    QColor activeTextColor() const { return m_colors[ActiveTextColor]; }
    void setActiveTextColor(const QColor &color);
    QColor activeBackgroundColor() const { return m_colors[ActiveBackgroundColor]; }
    void setActiveBackgroundColor(const QColor &color);
    // Link and visited link start with the same value, so visited links look no different until a
    // style sets one of the two.
    QColor linkColor() const { return m_colors[LinkColor]; }
    void setLinkColor(const QColor &color);
    QColor linkBackgroundColor() const { return m_colors[LinkBackgroundColor]; }
    void setLinkBackgroundColor(const QColor &color);
    QColor visitedLinkColor() const { return m_colors[VisitedLinkColor]; }
    void setVisitedLinkColor(const QColor &color);
    QColor visitedLinkBackgroundColor() const { return m_colors[VisitedLinkBackgroundColor]; }
    void setVisitedLinkBackgroundColor(const QColor &color);
    // The negative, neutral and positive colours exist once, in this general group, and have no
    // variant for each colour set.
    QColor negativeTextColor() const { return m_colors[NegativeTextColor]; }
    void setNegativeTextColor(const QColor &color);
    QColor negativeBackgroundColor() const { return m_colors[NegativeBackgroundColor]; }
    void setNegativeBackgroundColor(const QColor &color);
    QColor neutralTextColor() const { return m_colors[NeutralTextColor]; }
    void setNeutralTextColor(const QColor &color);
    QColor neutralBackgroundColor() const { return m_colors[NeutralBackgroundColor]; }
    void setNeutralBackgroundColor(const QColor &color);
    QColor positiveTextColor() const { return m_colors[PositiveTextColor]; }
    void setPositiveTextColor(const QColor &color);
    QColor positiveBackgroundColor() const { return m_colors[PositiveBackgroundColor]; }
    void setPositiveBackgroundColor(const QColor &color);
    // The first of six sets with the same five roles. The accessors of a set match its run of five
    // enumerators in Color, in the same order, which makes a missing or doubled role easy to spot.
    QColor buttonTextColor() const { return m_colors[ButtonTextColor]; }
    void setButtonTextColor(const QColor &color);
    QColor buttonBackgroundColor() const { return m_colors[ButtonBackgroundColor]; }
    void setButtonBackgroundColor(const QColor &color);
    QColor buttonAlternateBackgroundColor() const { return m_colors[ButtonAlternateBackgroundColor]; }
    void setButtonAlternateBackgroundColor(const QColor &color);
    QColor buttonHoverColor() const { return m_colors[ButtonHoverColor]; }
    void setButtonHoverColor(const QColor &color);
    QColor buttonFocusColor() const { return m_colors[ButtonFocusColor]; }
    void setButtonFocusColor(const QColor &color);
    // The view set starts with the general text colour but a lighter background, so a style that
    // darkens backgroundColor must darken viewBackgroundColor too or keep a light view.
    QColor viewTextColor() const { return m_colors[ViewTextColor]; }
    void setViewTextColor(const QColor &color);
    QColor viewBackgroundColor() const { return m_colors[ViewBackgroundColor]; }
    void setViewBackgroundColor(const QColor &color);
    QColor viewAlternateBackgroundColor() const { return m_colors[ViewAlternateBackgroundColor]; }
    void setViewAlternateBackgroundColor(const QColor &color);
    QColor viewHoverColor() const { return m_colors[ViewHoverColor]; }
    void setViewHoverColor(const QColor &color);
    QColor viewFocusColor() const { return m_colors[ViewFocusColor]; }
    void setViewFocusColor(const QColor &color);
    // Selection text and background have to be changed as a pair to stay readable, because neither
    // is computed from the other.
    QColor selectionTextColor() const { return m_colors[SelectionTextColor]; }
    void setSelectionTextColor(const QColor &color);
    QColor selectionBackgroundColor() const { return m_colors[SelectionBackgroundColor]; }
    void setSelectionBackgroundColor(const QColor &color);
    QColor selectionAlternateBackgroundColor() const { return m_colors[SelectionAlternateBackgroundColor]; }
    void setSelectionAlternateBackgroundColor(const QColor &color);
    QColor selectionHoverColor() const { return m_colors[SelectionHoverColor]; }
    void setSelectionHoverColor(const QColor &color);
    QColor selectionFocusColor() const { return m_colors[SelectionFocusColor]; }
    void setSelectionFocusColor(const QColor &color);
    // Tooltips start light on dark, the reverse of the general colours. A style that swaps the
    // general pair to dark does not turn these round with it.
    QColor tooltipTextColor() const { return m_colors[TooltipTextColor]; }
    void setTooltipTextColor(const QColor &color);
    QColor tooltipBackgroundColor() const { return m_colors[TooltipBackgroundColor]; }
    void setTooltipBackgroundColor(const QColor &color);
    QColor tooltipAlternateBackgroundColor() const { return m_colors[TooltipAlternateBackgroundColor]; }
    void setTooltipAlternateBackgroundColor(const QColor &color);
    QColor tooltipHoverColor() const { return m_colors[TooltipHoverColor]; }
    void setTooltipHoverColor(const QColor &color);
    QColor tooltipFocusColor() const { return m_colors[TooltipFocusColor]; }
    void setTooltipFocusColor(const QColor &color);
    // Also light on dark by default. It is stored apart from the tooltip set, so equal starting
    // values do not mean that the two sets change together.
    QColor complementaryTextColor() const { return m_colors[ComplementaryTextColor]; }
    void setComplementaryTextColor(const QColor &color);
    QColor complementaryBackgroundColor() const { return m_colors[ComplementaryBackgroundColor]; }
    void setComplementaryBackgroundColor(const QColor &color);
    QColor complementaryAlternateBackgroundColor() const { return m_colors[ComplementaryAlternateBackgroundColor]; }
    void setComplementaryAlternateBackgroundColor(const QColor &color);
    QColor complementaryHoverColor() const { return m_colors[ComplementaryHoverColor]; }
    void setComplementaryHoverColor(const QColor &color);
    QColor complementaryFocusColor() const { return m_colors[ComplementaryFocusColor]; }
    void setComplementaryFocusColor(const QColor &color);
    // The header set starts with a darker text and a slightly darker background than the general
    // colours, so copying the general values over it is a visible change.
    QColor headerTextColor() const { return m_colors[HeaderTextColor]; }
    void setHeaderTextColor(const QColor &color);
    QColor headerBackgroundColor() const { return m_colors[HeaderBackgroundColor]; }
    void setHeaderBackgroundColor(const QColor &color);
    QColor headerAlternateBackgroundColor() const { return m_colors[HeaderAlternateBackgroundColor]; }
    void setHeaderAlternateBackgroundColor(const QColor &color);
    QColor headerHoverColor() const { return m_colors[HeaderHoverColor]; }
    void setHeaderHoverColor(const QColor &color);
    QColor headerFocusColor() const { return m_colors[HeaderFocusColor]; }
    void setHeaderFocusColor(const QColor &color);

    // Starts as the application font at the time of construction. QFont is implicitly shared, so
    // returning it by value is cheap.
    QFont defaultFont() const { return m_defaultFont; }
    // Leaves smallFont alone; a style that changes the font family sets both properties.
    void setDefaultFont(const QFont &font);

    // Starts 2 points below the default font if that font has a point size above 2, otherwise at
    // the same size.
    QFont smallFont() const { return m_smallFont; }
    void setSmallFont(const QFont &font);

    // Emits sync() for the item the theme is attached to, so that a style
    // file can pass the theme on to its Qt Quick Controls style.
    virtual void syncToQml(PlatformTheme *object);

Q_SIGNALS:
    // Carries no detail on what changed, so a listener must read again whatever it uses. Since
    // every property names it as its NOTIFY signal, one write also re-evaluates the QML bindings
    // on all the others. Nothing is gathered up: setting three colours to new values one after the
    // other emits it three times, and the themes are applied three times.
    void changed();
    // syncToQml() passes the item that carries the theme, not the theme itself, and never null. A
    // handler reaches the theme through the attached property of that item. With no handler
    // connected, syncToQml() returns before it looks for the item.
    void sync(QQuickItem *object);

private:
    // Indexes m_colors. The twenty general colours take 0 to 19, and six sets of five follow:
    // button from 20, view from 25, selection from 30, tooltip from 35, complementary from 40 and
    // header from 45. ViewHoverColor, for instance, is 25 + 3 = 28. The enum is private, so code
    // outside the class has to use the accessors. A new colour needs an entry here, a property,
    // its getter and setter, and a default in the constructor.
    enum Color {
        // Must remain the first entry with the value 0, since the values are used directly as
        // array positions.
        TextColor,
        DisabledTextColor,
        HighlightColor,
        HighlightedTextColor,
        BackgroundColor,
        AlternateBackgroundColor,
        FocusColor,
        HoverColor,
        ActiveTextColor,
        ActiveBackgroundColor,
        LinkColor,
        LinkBackgroundColor,
        VisitedLinkColor,
        VisitedLinkBackgroundColor,
        NegativeTextColor,
        NegativeBackgroundColor,
        NeutralTextColor,
        NeutralBackgroundColor,
        PositiveTextColor,
        PositiveBackgroundColor,
        // From here on each set lists text, background, alternate background, hover and focus in
        // that order.
        ButtonTextColor,
        ButtonBackgroundColor,
        ButtonAlternateBackgroundColor,
        ButtonHoverColor,
        ButtonFocusColor,
        ViewTextColor,
        ViewBackgroundColor,
        ViewAlternateBackgroundColor,
        ViewHoverColor,
        ViewFocusColor,
        SelectionTextColor,
        SelectionBackgroundColor,
        SelectionAlternateBackgroundColor,
        SelectionHoverColor,
        SelectionFocusColor,
        TooltipTextColor,
        TooltipBackgroundColor,
        TooltipAlternateBackgroundColor,
        TooltipHoverColor,
        TooltipFocusColor,
        ComplementaryTextColor,
        ComplementaryBackgroundColor,
        ComplementaryAlternateBackgroundColor,
        ComplementaryHoverColor,
        ComplementaryFocusColor,
        HeaderTextColor,
        HeaderBackgroundColor,
        HeaderAlternateBackgroundColor,
        HeaderHoverColor,
        HeaderFocusColor,
        // Not a colour but the number of entries above, 50, and the size of the array. It has to
        // stay last: an entry placed after it would index past the end of m_colors.
        ColorCount,
    };

    // Does the comparing, storing and signalling for all fifty colours, so a rule added there
    // holds for each of them. Writing to m_colors directly skips changed() and leaves the themes
    // with the old colour.
    void setColor(Color index, const QColor &color);

    // Sized by ColorCount, so it grows with the enum. A new element is an invalid QColor until the
    // constructor gives it a value.
    std::array<QColor, ColorCount> m_colors;
    // Declared before m_smallFont, and members are initialised in this order. Each is copied from
    // the application font on its own, so neither depends on the other.
    QFont m_defaultFont;
    // An independent font, not an offset from m_defaultFont; the reduction in size is applied
    // once, at construction.
    QFont m_smallFont;
};

}

#endif
