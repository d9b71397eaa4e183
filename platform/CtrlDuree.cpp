#include "platform/CtrlDuree.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
// Nine digits always fit the 32-bit column the value is stored in.
constexpr int kChiffresMax = 9;
}

CtrlDuree::CtrlDuree(QWidget* parent)
    : QWidget(parent), valeur_(new QLineEdit(this)), unite_(new QComboBox(this))
{
    valeur_->setObjectName(QStringLiteral("valeur"));
    valeur_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), valeur_));
    valeur_->setMaxLength(kChiffresMax);
    valeur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    unite_->setObjectName(QStringLiteral("unite"));
    // The empty entry is "no unit", so that a unit once chosen can be taken back.
    unite_->addItems({QString(), QStringLiteral("M"), QStringLiteral("J"), QStringLiteral("H")});
    unite_->setToolTip(QStringLiteral("M : mois, J : jours, H : heures"));

    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(valeur_, 1);
    l->addWidget(unite_);
    setFocusProxy(valeur_);

    connect(valeur_, &QLineEdit::textChanged, this, &CtrlDuree::modifie);
    connect(unite_, &QComboBox::currentIndexChanged, this, &CtrlDuree::modifie);
}

int CtrlDuree::valeur() const
{
    bool ok = false;
    const int v = valeur_->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString CtrlDuree::texteValeur() const { return valeur_->text(); }

void CtrlDuree::definirValeur(int valeur) { valeur_->setText(QString::number(valeur)); }

QString CtrlDuree::unite() const { return unite_->currentText(); }

// A unit read from a stored line is shown as it is, even one the list does not
// offer, so that saving the line again keeps it.
void CtrlDuree::definirUnite(const QString& unite)
{
    const QString u = unite.trimmed();
    int i = unite_->findText(u, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i < 0) {
        unite_->addItem(u);
        i = unite_->count() - 1;
    }
    unite_->setCurrentIndex(i);
}

void CtrlDuree::effacer()
{
    valeur_->clear();
    unite_->setCurrentIndex(0);
}
