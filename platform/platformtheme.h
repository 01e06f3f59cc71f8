/*
 * Gives any QML object a set of colours, fonts and a palette through an attached property, and
 * lets C++ theme code supply the values behind them. There are two write paths: property writes
 * from QML go to the setCustom functions, while theme implementations call the plain setters from
 * C++. Both meet in the getters, which the properties read again when their notify signal fires.
 * Because records can be shared between themes, a write on one theme may change what others
 * report. State and most of the working logic sit behind a private pointer, so this header shows
 * just the interface.
 */
#ifndef TESSARYN_PLATFORMTHEME_H
#define TESSARYN_PLATFORMTHEME_H

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class TESSARYNPLATFORM_EXPORT PlatformThemeData;
// Stays incomplete in this header, which is enough for a pointer member and a friend declaration.
// Code that includes the header need not be rebuilt when the private class gains or loses fields.
class PlatformThemePrivate;
class QuietConstructionWrites;

// The theme of one object, reached from QML as the attached Theme. A theme
// either owns a shared record of colours and fonts or, while it inherits,
// uses the record of the nearest ancestor theme that owns one. Theme
// implementations (the built-in theme, platform plugins) fill the record
// through the implementation setters; QML writes local overrides.
class TESSARYNPLATFORM_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_ATTACHED(Tessaryn::Platform::PlatformTheme)
    QML_UNCREATABLE("Attached Property")

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(ColorGroup colorGroup READ colorGroup WRITE setColorGroup NOTIFY colorGroupChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)

    Q_PROPERTY(QColor textColor READ textColor WRITE setCustomTextColor RESET resetCustomTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setCustomDisabledTextColor RESET resetCustomDisabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setCustomHighlightedTextColor RESET resetCustomHighlightedTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setCustomActiveTextColor RESET resetCustomActiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setCustomLinkColor RESET resetCustomLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setCustomVisitedLinkColor RESET resetCustomVisitedLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setCustomNegativeTextColor RESET resetCustomNegativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setCustomNeutralTextColor RESET resetCustomNeutralTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setCustomPositiveTextColor RESET resetCustomPositiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setCustomBackgroundColor RESET resetCustomBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setCustomAlternateBackgroundColor RESET resetCustomAlternateBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setCustomHighlightColor RESET resetCustomHighlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setCustomActiveBackgroundColor RESET resetCustomActiveBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setCustomLinkBackgroundColor RESET resetCustomLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setCustomVisitedLinkBackgroundColor RESET resetCustomVisitedLinkBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setCustomNegativeBackgroundColor RESET resetCustomNegativeBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setCustomNeutralBackgroundColor RESET resetCustomNeutralBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setCustomPositiveBackgroundColor RESET resetCustomPositiveBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setCustomFocusColor RESET resetCustomFocusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setCustomHoverColor RESET resetCustomHoverColor NOTIFY colorsChanged FINAL)

    Q_PROPERTY(bool useAlternateBackgroundColor READ useAlternateBackgroundColor WRITE setUseAlternateBackgroundColor NOTIFY useAlternateBackgroundColorChanged FINAL)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged FINAL)
    Q_PROPERTY(QPalette palette READ palette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(qreal frameContrast READ frameContrast CONSTANT FINAL)
    Q_PROPERTY(qreal lightFrameContrast READ lightFrameContrast CONSTANT FINAL)

public:
    // Out-of-range values, which QML may write, are refused rather than
    // stored: the fixed type keeps them representable until then.
    enum ColorSet : int {
        // Numbering starts at 0 and runs without gaps, so View is 0, Window is 1 and Header is 6.
        // A value can therefore serve directly as an array index once it has been range checked.
        View = 0,
        Window,
        Button,
        Selection,
        Tooltip,
        Complementary,
        Header,
        // One past the last real set, 7 at present, and not a set itself. A new set belongs above
        // this entry so that the count grows with it; inserting one in the middle also renumbers
        // the sets after it.
        ColorSetCount,
    };
    Q_ENUM(ColorSet)

    // Same values as QPalette::ColorGroup.
    enum ColorGroup : int {
        // The order of the entries here is not their numeric order: in QPalette Active is 0,
        // Disabled is 1 and Inactive is 2. Do not rely on Disabled being the zero value.
        Disabled = QPalette::Disabled,
        Active = QPalette::Active,
        Inactive = QPalette::Inactive,
        // Qt defines Normal as another name for Active, so the two compare equal and a switch
        // cannot have a case for both.
        Normal = QPalette::Normal,
        ColorGroupCount,
    };
    Q_ENUM(ColorGroup)

    explicit PlatformTheme(QObject *parent = nullptr);
    // Has to be defined in a source file where PlatformThemePrivate is complete, because
    // destroying the unique_ptr member deletes that object. A defaulted body in this header would
    // fail to compile for its users.
    ~PlatformTheme() override;

    // The record's colour set; for an inheriting theme the owner's, not
    // the one last written.
    ColorSet colorSet() const;
    // A write need not be visible through colorSet(). If a parent owns a record set to View and an
    // inheriting child is given Button, the child still reports View, so reading back is no test
    // of whether the write was accepted.
    void setColorSet(ColorSet colorSet);

    ColorGroup colorGroup() const;
    void setColorGroup(ColorGroup colorGroup);

    bool inherit() const;
    // Changes which record the theme reads from, so colours, fonts and the reported colour set can
    // all change although none of them was written.
    void setInherit(bool inherit);

    // This and the other colour getters back properties that share the single signal
    // colorsChanged. When one colour changes, QML bindings on any of them are evaluated again, so
    // the getters should stay cheap.
    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightedTextColor() const;
    QColor activeTextColor() const;
    QColor linkColor() const;
    QColor visitedLinkColor() const;
    QColor negativeTextColor() const;
    QColor neutralTextColor() const;
    QColor positiveTextColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor highlightColor() const;
    QColor activeBackgroundColor() const;
    QColor linkBackgroundColor() const;
    QColor visitedLinkBackgroundColor() const;
    QColor negativeBackgroundColor() const;
    QColor neutralBackgroundColor() const;
    QColor positiveBackgroundColor() const;
    QColor focusColor() const;
    QColor hoverColor() const;

    // For theme implementations: write the shared record. They take effect
    // only on the theme that owns its record, and not for a colour this
    // theme overrides locally.
    void setTextColor(const QColor &color);
    // These setters are neither property writers nor invokable, so QML cannot reach them. An
    // assignment in QML goes to the setCustom function of the same colour instead.
    void setDisabledTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    void setFocusColor(const QColor &color);
    void setHoverColor(const QColor &color);

    // Local overrides, written by QML; an invalid colour removes one. On a
    // theme that owns its record the override reaches every theme sharing it.
    void setCustomTextColor(const QColor &color);
    // Being the WRITE function of disabledTextColor, this is what runs when QML assigns the
    // property. Assigning undefined in QML calls the matching RESET function instead.
    void setCustomDisabledTextColor(const QColor &color);
    void setCustomHighlightedTextColor(const QColor &color);
    void setCustomActiveTextColor(const QColor &color);
    void setCustomLinkColor(const QColor &color);
    void setCustomVisitedLinkColor(const QColor &color);
    void setCustomNegativeTextColor(const QColor &color);
    void setCustomNeutralTextColor(const QColor &color);
    void setCustomPositiveTextColor(const QColor &color);
    void setCustomBackgroundColor(const QColor &color);
    void setCustomAlternateBackgroundColor(const QColor &color);
    void setCustomHighlightColor(const QColor &color);
    void setCustomActiveBackgroundColor(const QColor &color);
    void setCustomLinkBackgroundColor(const QColor &color);
    void setCustomVisitedLinkBackgroundColor(const QColor &color);
    void setCustomNegativeBackgroundColor(const QColor &color);
    void setCustomNeutralBackgroundColor(const QColor &color);
    void setCustomPositiveBackgroundColor(const QColor &color);
    void setCustomFocusColor(const QColor &color);
    void setCustomHoverColor(const QColor &color);

    bool useAlternateBackgroundColor() const;
    // Has its own change signal, so code that depends on this flag must listen to that signal and
    // not to colorsChanged.
    void setUseAlternateBackgroundColor(bool alternate);

    QFont defaultFont() const;
    // The property has no WRITE function, so fonts are read-only in QML and can be changed just
    // from C++, here and in setSmallFont.
    void setDefaultFont(const QFont &font);

    QFont smallFont() const;
    void setSmallFont(const QFont &font);

    // The record's palette with this theme's local overrides applied.
    QPalette palette() const;

    // Declared CONSTANT, as is lightFrameContrast: QML bindings get no notification for it, so a
    // value that changed during the life of the theme would leave them showing the old one.
    qreal frameContrast() const;
    qreal lightFrameContrast() const;

    // Whether the implementation colours the icons it returns.
    bool supportsIconColoring() const;
    // Neither a property nor tied to a signal, so a caller that has already asked
    // supportsIconColoring() is not told of a later change.
    void setSupportsIconColoring(bool supports);

    // Virtual so that a theme implementation can supply its own icons. The default colour means no
    // custom colour was given, yet Qt::transparent is a valid QColor with alpha 0: an override has
    // to compare with it, as isValid() returns true.
    Q_INVOKABLE virtual QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent);

    // The QML engine finds this function by its exact name and signature because of QML_ATTACHED.
    // It runs when the attached Theme of an object is first needed, and the engine then keeps
    // using the returned instance for that object.
    static PlatformTheme *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    // Carries no argument, so a receiver cannot tell which colour changed and has to read again
    // those it uses.
    void colorsChanged();
    void defaultFontChanged(const QFont &font);
    void smallFontChanged(const QFont &font);
    // The argument type is written with its full namespace because moc records signal signatures
    // as text. A shortened name could fail to match in string-based connections and in type lookup
    // from QML.
    void colorSetChanged(Tessaryn::Platform::PlatformTheme::ColorSet colorSet);
    void colorGroupChanged(Tessaryn::Platform::PlatformTheme::ColorGroup colorGroup);
    // Bindings on the palette property follow this signal alone; colorsChanged does not refresh
    // them.
    void paletteChanged(const QPalette &pal);
    void inheritChanged(bool inherit);
    void useAlternateBackgroundColorChanged(bool alternate);

protected:
    // Sees every event delivered to this object, including those Qt uses for queued calls and
    // deferred deletion, so events not handled here need to be passed on to QObject::event.
    bool event(QEvent *event) override;

private:
    // The reset functions can be private because the code moc generates for RESET is itself a
    // member of this class. C++ callers get the same result by passing an invalid colour to the
    // setCustom function.
    void resetCustomTextColor();
    void resetCustomDisabledTextColor();
    void resetCustomHighlightedTextColor();
    void resetCustomActiveTextColor();
    void resetCustomLinkColor();
    void resetCustomVisitedLinkColor();
    void resetCustomNegativeTextColor();
    void resetCustomNeutralTextColor();
    void resetCustomPositiveTextColor();
    void resetCustomBackgroundColor();
    void resetCustomAlternateBackgroundColor();
    void resetCustomHighlightColor();
    void resetCustomActiveBackgroundColor();
    void resetCustomLinkBackgroundColor();
    void resetCustomVisitedLinkBackgroundColor();
    void resetCustomNegativeBackgroundColor();
    void resetCustomNeutralBackgroundColor();
    void resetCustomPositiveBackgroundColor();
    void resetCustomFocusColor();
    void resetCustomHoverColor();

    void rebindData();
    void updateChildThemes(QObject *object);
    void flushColorSignals();

    friend class PlatformThemePrivate;
    // A free function in the enclosing namespace. This declaration alone makes it findable through
    // its PlatformTheme argument; using it in other ways, such as taking its address, needs a
    // declaration at namespace scope.
    friend bool ownsThemeRecord(const PlatformTheme *theme);
    friend class QuietConstructionWrites;
    // Const, so the theme keeps one private object from construction to destruction. Moving to
    // another record has to happen inside that object and not by replacing this pointer.
    const std::unique_ptr<PlatformThemePrivate> d;
};

}

#endif
