/*
 * Describes one node class by its types, id and text, and tells whether it fits a requested type
 * and subtype.
 */
#include "ZuNodeProxy.h"

ZuNodeProxy::ZuNodeProxy(NodeType nodeType, NodeSubtype nodeSubtype, bool remoteAllowed, const QUuid& classId,
                         const QString& description)
    : m_nodeType(nodeType),
      m_nodeSubtype(nodeSubtype),
      m_remoteAllowed(remoteAllowed),
      m_classId(classId),
      m_description(description)
{
}

ZuNodeProxy::~ZuNodeProxy() = default;

bool ZuNodeProxy::matches(int nodeType, int nodeSubtype) const
{
    // Each half has its own wildcard: AnyNodeType with a given subtype matches that subtype under
    // every node type.
    return (nodeType == AnyNodeType || nodeType == m_nodeType)
        && (nodeSubtype == AnySubtype || nodeSubtype == m_nodeSubtype);
}
