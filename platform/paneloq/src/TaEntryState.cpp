#include "TaEntryState.h"

TaEntryState::Effect TaEntryState::begin()
{
    m_stage = Stage::In;
    m_changed = false;
    return Effect::Begin;
}

TaEntryState::Effect TaEntryState::end()
{
    m_stage = Stage::Following;
    m_changed = false;
    return Effect::End;
}

TaEntryState::Effect TaEntryState::resume(Effect effect)
{
    if (m_stage == Stage::Away || m_stage == Stage::Kept)
        m_stage = Stage::In;
    return effect;
}

// A change made from the field's menu leaves the menu where it is.
TaEntryState::Effect TaEntryState::startChange(Effect effect)
{
    if (m_stage != Stage::Away)
        m_stage = Stage::In;
    m_changed = true;
    return effect;
}

TaEntryState::Effect TaEntryState::on(Happening happening, bool acceptable)
{
    const bool following = m_stage == Stage::Following;
    const bool kept = m_stage == Stage::Kept;
    const Effect unchangedStaysEmpty = m_changed ? Effect::None : Effect::KeepEmpty;
    switch (happening) {
    case Happening::Entered:
        return following ? begin() : resume(unchangedStaysEmpty);
    case Happening::BackFromPopup:
        return m_stage == Stage::Away ? resume(Effect::None) : Effect::None;
    case Happening::BackWithWindow:
        // Not yet the operator: the window may have come back by his click on another control.
        return Effect::None;
    case Happening::Key:
    case Happening::Acted:
        return following ? begin() : resume(unchangedStaysEmpty);
    case Happening::OtherKey:
        return following ? Effect::None : resume(Effect::None);
    case Happening::Click:
        if (following)
            return begin();
        if (kept)
            return resume(m_changed ? Effect::ResumeByClick : Effect::KeepEmpty);
        return resume(unchangedStaysEmpty);
    case Happening::Changed:
        return m_changed ? startChange(Effect::None) : startChange(Effect::StartChange);
    case Happening::Stepped:
        // A step refused leaves the entry as it was: unchanged, it stays the operator's to begin.
        if (!acceptable)
            return Effect::Refuse;
        return m_changed ? startChange(Effect::Step) : startChange(Effect::StepFromOwn);
    case Happening::Confirmed:
        if (following)
            return Effect::None;
        if (!m_changed)
            return end();
        if (!acceptable)
            return Effect::Refuse;
        end();
        return Effect::Take;
    case Happening::Escaped:
        return following ? Effect::Pass : end();
    case Happening::LeftForControl:
        // A kept entry the operator did not take up again is not his to confirm by leaving.
        if (following || kept || !m_changed)
            return end();
        end();
        return acceptable ? Effect::Take : Effect::RefuseAndEnd;
    case Happening::LeftForPopup:
        if (m_stage == Stage::In)
            m_stage = Stage::Away;
        return Effect::None;
    case Happening::LeftWithWindow:
        if (m_stage == Stage::In || m_stage == Stage::Away)
            m_stage = Stage::Kept;
        return Effect::None;
    case Happening::TakenAway:
        return end();
    case Happening::Abandoned:
        return m_stage == Stage::Away || kept ? end() : Effect::None;
    case Happening::Reported:
        if (following)
            return Effect::Show;
        return m_changed ? Effect::Hold : Effect::ShowEmpty;
    case Happening::SwitchedOff:
        return following ? Effect::None : end();
    }
    return Effect::None;
}
