/*
 * Message texts that the CI line tests compare with the boxes raised when a line's values are
 * checked, so each wording is kept in one place.
 */
#pragma once

// The messages of the checks of a CI line, as the user reads them.

#include <QString>

inline const QString kDates = "Veuillez saisir des dates valide SVP";
inline const QString kRepriseAvantArret = "la date d'arret ne peut être ultérieur à la date de reprise du chantier";
inline const QString kEmbauche = "la date d'arret ne peut être antérieure à la date d'embauche de cet employé";
inline const QString kArretChantier = "la date d'arret ne peut être antérieure à la date d'arrêt du chantier !";
inline const QString kRepriseChantier = "la date de reprise ne peut être ultérieur à la date de reprise du chantier !";
inline const QString kHeures = "Veuillez saisir une valeur correcte, pour le nombre d'heures à indemniser";
// kQuestion200 is the only question among these texts: it asks the user to confirm more than 200
// hours, while the others report a refused value.
inline const QString kQuestion200 =
    "le nombre d'heures à indemniser est supérieur à 200, voulez vous valider cette information ?";
inline const QString kSalaire = "Veuillez saisir une valeur correcte, pour la valeur horaire";
inline const QString kIndemnite = "Erreur, montant à indemniser incorrecte";

