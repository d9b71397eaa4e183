#include "platform/GrilleDonnees.h"

#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/Dimensions.h"
#include "platform/LectureTexte.h"
#include "platform/Monnaie.h"
#include "platform/ParametresRegionaux.h"

// --- ModeleJeu ----------------------------------------------------------------

ModeleJeu::ModeleJeu(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleJeu::lier(JeuEnregistrements* jeu)
{
    beginResetModel();
    if (jeu_)
        disconnect(jeu_, nullptr, this, nullptr);
    jeu_ = jeu;
    if (jeu) {
        // The set has already changed its rows when it says so; the model
        // only tells the view to read them again.
        connect(jeu, &JeuEnregistrements::donneesReinitialisees, this, &ModeleJeu::reinitialiser);
        connect(jeu, &JeuEnregistrements::ligneModifiee, this, [this](int ligne) {
            if (ligne >= 0 && ligne < rowCount() && columnCount() > 0)
                emit dataChanged(index(ligne, 0), index(ligne, columnCount() - 1));
        });
        connect(jeu, &QObject::destroyed, this, &ModeleJeu::reinitialiser);
    }
    calculerColonnes();
    endResetModel();
}

void ModeleJeu::reinitialiser()
{
    beginResetModel();
    calculerColonnes();
    endResetModel();
}

void ModeleJeu::definirColonnes(const QStringList& champs, const QStringList& legendes)
{
    beginResetModel();
    champs_ = champs;
    legendes_ = legendes;
    calculerColonnes();
    endResetModel();
}

QStringList ModeleJeu::champs() const { return colonnes_; }

void ModeleJeu::definirFormat(const QString& champ, const QString& format)
{
    beginResetModel();
    formats_.insert(champ.toLower(), format);
    endResetModel();
}

void ModeleJeu::calculerColonnes()
{
    colonnes_ = !champs_.isEmpty() ? champs_ : (jeu_ ? jeu_->nomsChamps() : QStringList());
    indexChamps_.clear();
    indexChamps_.reserve(colonnes_.size());
    for (const QString& c : colonnes_)
        indexChamps_ << (jeu_ ? jeu_->indexChamp(c) : -1);
}

int ModeleJeu::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !jeu_ ? 0 : jeu_->nombre();
}

int ModeleJeu::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(colonnes_.size());
}

QString ModeleJeu::texteCellule(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return texteDate(v.toDate());
    case QMetaType::QDateTime:
        return texteDate(v.toDateTime().date());
    case QMetaType::Double:
    case QMetaType::Float:
        return ParametresRegionaux::texteNombre(v.toDouble());
    case QMetaType::QString:
        return v.toString().trimmed();
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Monnaie>())
        return ParametresRegionaux::texteNombre(v.value<Monnaie>());
    return v.toString().trimmed();
}

QVariant ModeleJeu::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !jeu_ || !index.isValid())
        return QVariant();
    const int champ = indexChamps_.value(index.column(), -1);
    if (champ < 0)
        return QString();
    const QVariant valeur = jeu_->valeurLigne(index.row(), champ);
    const QString format = formats_.value(colonnes_[index.column()].toLower());
    if (!format.isEmpty())
        if (const std::optional<Monnaie> montant = Monnaie::depuisVariant(valeur))
            return rogner(FormatNombre(*montant, format));
    return texteCellule(valeur);
}

QVariant ModeleJeu::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= colonnes_.size())
        return QVariant();
    const QString legende = legendes_.value(section);
    return legende.isEmpty() ? colonnes_[section] : legende;
}

Qt::ItemFlags ModeleJeu::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// --- GrilleDonnees --------------------------------------------------------------

namespace {
constexpr int LignesMesurees = 64;
} // namespace

QString colonneAutorisee(const QString& champ, const QStringList& champsAutorises)
{
    if (champ.isEmpty())
        return QString();
    for (const QString& c : champsAutorises)
        if (!c.isEmpty() && c.compare(champ, Qt::CaseInsensitive) == 0)
            return c;
    return QString();
}

GrilleDonnees::GrilleDonnees(QWidget* parent) : QTableView(parent), modele_(new ModeleJeu(this))
{
    setModel(modele_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    // Tab leaves the grid; the keys that move between rows stay in it.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(false);

    // Rows all have one height, so that sets of many rows scroll without the
    // view measuring each of them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    // A column is measured on the rows in view, and on no more than the
    // first rows while the grid is not shown: a set of many rows is neither
    // read nor formatted for it.
    horizontalHeader()->setResizeContentsPrecision(LignesMesurees);
    verticalHeader()->setResizeContentsPrecision(LignesMesurees);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GrilleDonnees::surEntete);
    connect(this, &QAbstractItemView::clicked, this, &GrilleDonnees::surClic);
    connect(this, &QAbstractItemView::doubleClicked, this, &GrilleDonnees::surDoubleClic);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &GrilleDonnees::surLigneCourante);
    // After every reset (new rows, new columns) the layout is applied again
    // and the view stands on the set's current row.
    connect(modele_, &QAbstractItemModel::modelReset, this, [this] {
        appliquerDisposition();
        suivreJeu(jeu() ? jeu()->position() - 1 : -1);
    });
}

void GrilleDonnees::lier(JeuEnregistrements* jeu)
{
    if (JeuEnregistrements* ancien = modele_->jeu())
        disconnect(ancien, nullptr, this, nullptr);
    modele_->lier(jeu);
    if (jeu)
        connect(jeu, &JeuEnregistrements::positionChangee, this, &GrilleDonnees::suivreJeu);
}

// The hidden columns and widths are kept by field name: they hold for the
// columns of that name whatever the set or the column list bound next.
void GrilleDonnees::definirColonnes(const QStringList& champs, const QStringList& legendes)
{
    modele_->definirColonnes(champs, legendes);
}

void GrilleDonnees::masquerColonne(const QString& champ, bool masque)
{
    if (masque)
        masquees_.insert(champ.toLower());
    else
        masquees_.remove(champ.toLower());
    appliquerDisposition();
}

void GrilleDonnees::definirLargeurTwips(const QString& champ, int twips)
{
    largeurs_.insert(champ.toLower(), twips);
    appliquerDisposition();
}

// A column without a width of its own grows to show its caption and the
// texts of its rows; it never shrinks, so a column the user widened stays so.
void GrilleDonnees::appliquerDisposition()
{
    const QStringList colonnes = champs();
    for (int i = 0; i < colonnes.size(); ++i) {
        const QString cle = colonnes[i].toLower();
        setColumnHidden(i, masquees_.contains(cle));
        const auto largeur = largeurs_.constFind(cle);
        if (largeur != largeurs_.constEnd()) {
            setColumnWidth(i, twipsEnPixels(*largeur));
        } else if (!isColumnHidden(i)) {
            const int besoin = std::max(sizeHintForColumn(i), horizontalHeader()->sectionSizeHint(i));
            if (columnWidth(i) < besoin)
                setColumnWidth(i, besoin);
        }
    }
}

int GrilleDonnees::premiereColonneVisible() const
{
    const int n = modele_->columnCount();
    for (int i = 0; i < n; ++i)
        if (!isColumnHidden(i))
            return i;
    return n > 0 ? 0 : -1;
}

// The column the grid stands in stays as it is, so that a grid scrolled to
// its right-hand columns stays there from row to row.
void GrilleDonnees::suivreJeu(int ligne)
{
    const QModelIndex courant = currentIndex();
    const int colonne = courant.isValid() && !isColumnHidden(courant.column()) ? courant.column()
                                                                               : premiereColonneVisible();
    synchronisation_ = true;
    if (ligne < 0 || ligne >= modele_->rowCount() || colonne < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex index = modele_->index(ligne, colonne);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    synchronisation_ = false;
}

// The row the user moves to (click or keyboard) becomes the set's current row.
void GrilleDonnees::surLigneCourante(const QModelIndex& courant)
{
    if (synchronisation_ || !courant.isValid() || !jeu())
        return;
    if (jeu()->position() != courant.row() + 1)
        jeu()->allerA(courant.row() + 1);
}

int GrilleDonnees::ligneCourante() const
{
    const QModelIndex courant = currentIndex();
    return courant.isValid() ? courant.row() : -1;
}

void GrilleDonnees::choisirSiDeplacee(int avant)
{
    const int ligne = ligneCourante();
    if (ligne >= 0 && ligne != avant)
        emit ligneChoisie(ligne);
}

namespace {
// The keys that go from row to row, and Space, which selects: each chooses
// the row the grid then stands on, even the one it stood on (the only row,
// the first row and Up), as a click on it does.
bool toucheDeLigne(int touche)
{
    switch (touche) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}
} // namespace

// A key chooses the row the grid then stands on, as a click does, once the
// set stands on it: a key that goes from row to row, or Space, whether the
// row changed or not; any other key only when it moved the grid to another
// row.
void GrilleDonnees::keyPressEvent(QKeyEvent* e)
{
    const int avant = toucheDeLigne(e->key()) ? -1 : ligneCourante();
    const QPointer<GrilleDonnees> moi(this);
    QTableView::keyPressEvent(e);
    if (moi)
        choisirSiDeplacee(avant);
}

void GrilleDonnees::mousePressEvent(QMouseEvent* e)
{
    ligneAvantSouris_ = ligneCourante();
    QTableView::mousePressEvent(e);
}

// A press moves the grid to its row, the click on release chooses it; a
// release without a click (the mouse moved to another row meanwhile, or
// another button) chooses the row the grid then stands on.
void GrilleDonnees::mouseReleaseEvent(QMouseEvent* e)
{
    clicChoisi_ = false;
    const QPointer<GrilleDonnees> moi(this);
    QTableView::mouseReleaseEvent(e);
    if (!moi)
        return;
    if (!clicChoisi_)
        choisirSiDeplacee(ligneAvantSouris_);
    ligneAvantSouris_ = ligneCourante();
}

// Home and End go to the first and last row, as Ctrl+Home and Ctrl+End do,
// staying in the column the grid stands in.
QModelIndex GrilleDonnees::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action != MoveHome && action != MoveEnd)
        return QTableView::moveCursor(action, modifiers);
    const int lignes = modele_->rowCount();
    const int colonne = currentIndex().isValid() ? currentIndex().column() : premiereColonneVisible();
    if (lignes == 0 || colonne < 0)
        return QModelIndex();
    return modele_->index(action == MoveHome ? 0 : lignes - 1, colonne);
}

// Whatever the modifiers held, a click or a key selects the whole row it
// reaches and that row only: the row the grid stands on never shows
// unselected.
QItemSelectionModel::SelectionFlags GrilleDonnees::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void GrilleDonnees::surClic(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (jeu() && jeu()->position() != index.row() + 1)
        jeu()->allerA(index.row() + 1);
    clicChoisi_ = true;
    emit ligneChoisie(index.row());
}

void GrilleDonnees::surDoubleClic(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (jeu() && jeu()->position() != index.row() + 1)
        jeu()->allerA(index.row() + 1);
    emit ligneDoubleCliquee(index.row());
}

void GrilleDonnees::mouseDoubleClickEvent(QMouseEvent* e)
{
    ligneAvantSouris_ = ligneCourante();
    if (!indexAt(e->position().toPoint()).isValid()) {
        emit doubleClicHorsLigne();
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

void GrilleDonnees::surEntete(int colonne)
{
    const QString champ = champs().value(colonne);
    if (!champ.isEmpty())
        emit enteteClique(champ);
}

void GrilleDonnees::cliquerLigne(int ligne)
{
    const int colonne = premiereColonneVisible();
    if (ligne < 0 || ligne >= modele_->rowCount() || colonne < 0)
        return;
    const QModelIndex index = modele_->index(ligne, colonne);
    setCurrentIndex(index);
    emit clicked(index);
}

// As a user's double click does, the first click of it selects the row.
void GrilleDonnees::doubleCliquerLigne(int ligne)
{
    const int colonne = premiereColonneVisible();
    if (ligne < 0 || ligne >= modele_->rowCount() || colonne < 0)
        return;
    cliquerLigne(ligne);
    emit doubleClicked(modele_->index(ligne, colonne));
}

void GrilleDonnees::doubleCliquerHorsLigne() { emit doubleClicHorsLigne(); }

void GrilleDonnees::cliquerEntete(int colonne)
{
    if (colonne < 0 || colonne >= modele_->columnCount())
        return;
    emit horizontalHeader()->sectionClicked(colonne);
}
