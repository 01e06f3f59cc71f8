#ifndef TESSARYN_MANAGEDTEXTURENODE_H
#define TESSARYN_MANAGEDTEXTURENODE_H

#include <QSGSimpleTextureNode>

#include <memory>

#include "tessarynprimitives_export.h"

namespace Tessaryn::Primitives
{
// A texture node that holds a shared texture, such as one of
// ImageTexturesCache, for as long as it shows it.
class TESSARYNPRIMITIVES_EXPORT ManagedTextureNode : public QSGSimpleTextureNode
{
public:
    ManagedTextureNode();

    // Shows texture and keeps it alive, releasing the previous one. An empty
    // handle is ignored.
    void setTexture(std::shared_ptr<QSGTexture> texture);

private:
    Q_DISABLE_COPY_MOVE(ManagedTextureNode)

    std::shared_ptr<QSGTexture> m_texture;
};

}

#endif
