/*
 * Binds the generic picker screens to the presenter's project and context methods, one shared
 * table for each kind.
 */
#include "ui/views/taskEdit/GroupingCalls.h"

#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

using P = TaskEditPresenter;

const GroupingCalls<model::Project>& projectCalls()
{
    // Filled by position: goToProjectEdit and deleteProject have the same signature, so swapping
    // them would compile and make edit delete. Being static, the table stays valid for screens
    // that keep a reference.
    static const GroupingCalls<model::Project> calls{
        &P::projects,        &P::selectedProjectIndex, P::PROJECTS_CHANGED, P::PROJECT_CHANGED, &P::addProject,
        &P::goToProjectEdit, &P::saveProject,          &P::revertProject,   &P::updateProject,  &P::deleteProject};
    return calls;
}

const GroupingCalls<model::Context>& contextCalls()
{
    static const GroupingCalls<model::Context> calls{
        &P::contexts,        &P::selectedContextIndex, P::CONTEXTS_CHANGED, P::CONTEXT_CHANGED, &P::addContext,
        &P::goToContextEdit, &P::saveContext,          &P::revertContext,   &P::updateContext,  &P::deleteContext};
    return calls;
}

} // namespace tivora::ui::views
