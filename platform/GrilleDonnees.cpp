#include "platform/GrilleDonnees.h"

// Placeholder until the grid is written.
ModeleJeu::ModeleJeu(QObject* parent) : QAbstractTableModel(parent) {}
int ModeleJeu::rowCount(const QModelIndex&) const { return 0; }
int ModeleJeu::columnCount(const QModelIndex&) const { return 0; }
QVariant ModeleJeu::data(const QModelIndex&, int) const { return {}; }
QVariant ModeleJeu::headerData(int, Qt::Orientation, int) const { return {}; }
GrilleDonnees::GrilleDonnees(QWidget* parent) : QTableView(parent), modele_(new ModeleJeu(this)) {}
