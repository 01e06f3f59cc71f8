#include "managedtexturenode.h"

namespace Tessaryn::Primitives
{

ManagedTextureNode::ManagedTextureNode() = default;

void ManagedTextureNode::setTexture(std::shared_ptr<QSGTexture> texture)
{
    // The base node cannot show no texture; keep the current one rather than
    // leave it pointing at a released texture.
    if (!texture) {
        return;
    }
    // Show the new texture before the old one may go.
    QSGSimpleTextureNode::setTexture(texture.get());
    m_texture = std::move(texture);
}

}
