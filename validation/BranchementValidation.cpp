#include "validation/BranchementValidation.h"

#include "core/MDI_princ.h"

void brancherValidation()
{
}
