/*
 * Keeps declared setting rules and applies them to a stored profile. Rules for exact keys go into
 * a hash and pattern rules into a list, whose order decides which pattern wins when several match.
 * bringWithin looks up each stored path with find and lets the rule's admit decide whether the
 * value stays, is replaced or is removed.
 */
#include "SettingRuleBook.h"

#include <QSettings>

void SettingRuleBook::declare(const ZuSettingRule& rule)
{
    if (!rule.isPattern()) {
        m_byKey.insert(rule.key(), rule);
        return;
    }
    // A pattern declared again keeps its place in the list, and so its precedence over the other
    // patterns.
    for (ZuSettingRule& known : m_patterns) {
        if (known.key() == rule.key()) {
            known = rule;
            return;
        }
    }
    m_patterns.append(rule);
}

QList<ZuSettingRule> SettingRuleBook::rules() const
{
    return m_byKey.values() + m_patterns;
}

// The pointer leads into the book's own containers, so it must not be kept across a later declare.
const ZuSettingRule* SettingRuleBook::find(const QString& path) const
{
    const auto exact = m_byKey.constFind(path);
    if (exact != m_byKey.constEnd())
        return &exact.value();
    if (m_patterns.isEmpty())
        return nullptr;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const ZuSettingRule& pattern : m_patterns) {
        if (pattern.matches(parts))
            return &pattern;
    }
    return nullptr;
}

QList<SettingRuleBook::Correction> SettingRuleBook::bringWithin(QSettings& profile, const QString& versionGroup) const
{
    QList<Correction> corrections;
    if (m_byKey.isEmpty() && m_patterns.isEmpty())
        return corrections;
    profile.beginGroup(versionGroup);
    // The keys are copied into a list first, so setValue and remove below cannot disturb the walk.
    const QStringList paths = profile.allKeys();
    for (const QString& path : paths) {
        const ZuSettingRule* rule = find(path);
        if (!rule)
            continue;
        const QVariant stored = profile.value(path);
        QVariant admitted;
        if (rule->admit(stored, admitted) == ZuSettingRule::Verdict::Kept)
            continue;
        if (admitted.isValid())
            profile.setValue(path, admitted);
        else
            profile.remove(path);
        corrections.append({path, stored, admitted, rule->describe()});
    }
    profile.endGroup();
    return corrections;
}
