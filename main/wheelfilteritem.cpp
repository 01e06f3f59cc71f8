#include "wheelfilteritem.h"

WheelFilterItem::WheelFilterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

WheelFilterItem::~WheelFilterItem() = default;

#include "moc_wheelfilteritem.cpp"
