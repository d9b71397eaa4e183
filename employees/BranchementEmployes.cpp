#include "employees/BranchementEmployes.h"

#include "core/MDI_princ.h"

void brancherEmployes()
{
}
