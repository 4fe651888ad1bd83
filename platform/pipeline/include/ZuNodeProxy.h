#pragma once

#include "PipelineExport.h"

#include <QString>
#include <QUuid>

// Describes one class of pipeline node: what kind of node it is and how to create it (by class
// id, through the pipeline or plug-in that offers it). Pipelines and node plug-ins list their
// classes as shared pointers of this; every node carries the values of its class.
class PIPELINE_EXPORT ZuNodeProxy
{
public:
    // Both enums have int beneath them: a class of a type this build does not name is still a
    // valid value.
    enum NodeType : int {
        // In queries: a node of any type.
        AnyNodeType = 0,
        MicroscopeNode = 1,
        // Display nodes and frame dispatchers.
        DisplayNode = 2,
        // The library's own stream reader, stream writer and storage nodes.
        StreamNode = 3,
    };
    enum NodeSubtype : int {
        // In queries: a node of any subtype.
        AnySubtype = 0,
        Microscope = 1,
        Display = 2,
        StreamReader = 3,
        StreamWriter = 4,
        Storage = 6,
    };

    // remoteAllowed: a server lets its clients create nodes of this class over the network;
    // a class without it can be created in its own process only.
    ZuNodeProxy(NodeType nodeType, NodeSubtype nodeSubtype, bool remoteAllowed, const QUuid& classId,
                const QString& description);
    virtual ~ZuNodeProxy();

    NodeType getNodeType() const { return m_nodeType; }
    NodeSubtype getNodeSubtype() const { return m_nodeSubtype; }
    bool isRemoteAllowed() const { return m_remoteAllowed; }
    QUuid getClassId() const { return m_classId; }
    QString getDescription() const { return m_description; }

    // True when this class answers a query: 0 matches any type or subtype.
    bool matches(int nodeType, int nodeSubtype) const;

private:
    NodeType m_nodeType;
    NodeSubtype m_nodeSubtype;
    bool m_remoteAllowed;
    QUuid m_classId;
    QString m_description;
};
