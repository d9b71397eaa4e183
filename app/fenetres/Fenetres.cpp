/*
 * Runs the window registration of each module (core, employees, DAS, DAC, CI, then validation) in
 * that fixed order.
 */
#include "app/fenetres/Fenetres.h"

#include "ci/BranchementCi.h"
#include "core/BranchementCore.h"
#include "dac/BranchementDac.h"
#include "das/BranchementDas.h"
#include "employees/BranchementEmployes.h"
#include "validation/BranchementValidation.h"

void brancherFenetres()
{
    brancherCore();
    brancherEmployes();
    brancherDas();
    brancherDac();
    brancherCi();
    brancherValidation();
}
