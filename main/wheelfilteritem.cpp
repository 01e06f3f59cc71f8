/*
 * Adds no behaviour of its own; whoever installs filters handles events.
 */
#include "wheelfilteritem.h"

namespace Tessaryn
{

WheelFilterItem::WheelFilterItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

WheelFilterItem::~WheelFilterItem() = default;

}

#include "moc_wheelfilteritem.cpp"
