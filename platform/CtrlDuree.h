#pragma once

#include <QWidget>

class QLineEdit;
class QComboBox;

// The duration control of the DAS line dialogs: a whole number and its unit,
// "M" (months), "J" (days) or "H" (hours).
class CtrlDuree : public QWidget {
    Q_OBJECT
public:
    explicit CtrlDuree(QWidget* parent = nullptr);

    // The whole number typed; 0 when the field is empty or not a number.
    int valeur() const;
    QString texteValeur() const;
    void definirValeur(int valeur);
    // "M", "J", "H", or "" when none is chosen.
    QString unite() const;
    void definirUnite(const QString& unite);
    // Empties the number and the unit.
    void effacer();

signals:
    void modifie();

private:
    QLineEdit* valeur_;   // objectName "valeur"
    QComboBox* unite_;    // objectName "unite"
};
