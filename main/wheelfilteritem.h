#ifndef TESSARYN_WHEELFILTERITEM_H
#define TESSARYN_WHEELFILTERITEM_H

#include <QQuickItem>

namespace Tessaryn
{
// Covers a WheelHandler's target while wheel scrolling goes on, so that
// wheel events reach the handler before any item inside the target.
class WheelFilterItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit WheelFilterItem(QQuickItem *parent = nullptr);
    ~WheelFilterItem() override;
};

}

#endif
