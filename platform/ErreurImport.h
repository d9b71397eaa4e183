#pragma once

#include <QString>

class LecteurLignes;

// Where an import stopped and why. ligne is the line of the file (from 1), or
// 0 when the fault is not on one line (file unreadable, database).
struct ErreurImport {
    qsizetype ligne = 0;
    QString cause;     // a clause with its stop: "la ligne de l'employeur manque."
    // The line of a box: "Ligne 5 : cause.", or the cause alone as a
    // sentence, with its capital.
    QString texte() const;
};
// The fault of the line that the reader found not to be text, or could not read.
ErreurImport erreurDeLecture(const LecteurLignes& lecteur);
// Why the reader gave no first line: that line's fault, or the empty file
// ("Ligne 1 : le fichier est vide.").
ErreurImport erreurPremiereLigne(const LecteurLignes& lecteur);
// A step of an import that the database refused is a cause in the form of
// etapeRefusee (RaisonSysteme.h): "ajout du salarié impossible (la base de
// données … ne peut plus grandir : le disque est plein)."
