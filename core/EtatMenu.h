#pragma once

class Connexion;
class MDI_princ;

// The menu entries whose state follows the data rather than one window.

// "Traitement des DAS" (wdas) serves only once the register holds at least
// one campaign (annee) and one employer (employeur).
bool traitementDasPossible(Connexion& cn);
// Enables or greys wdas as traitementDasPossible decides. The start-up calls
// it, and so does every window that adds or deletes a campaign or an
// employer, once the change is stored.
void actualiserTraitementDas(MDI_princ* principale);
