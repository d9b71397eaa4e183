#include "platform/RequetePreparee.h"

#include <QSqlError>

#include "platform/Connexion.h"

QString texteDateStockee(const QDate& date)
{
    if (!date.isValid())
        return QString();
    const int annee = date.year();
    if (annee < 0 || annee > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    QString t(10, Qt::Uninitialized);
    QChar* c = t.data();
    auto deux = [&c](int n) {
        *c++ = QChar(u'0' + n / 10);
        *c++ = QChar(u'0' + n % 10);
    };
    deux(annee / 100);
    deux(annee % 100);
    *c++ = u'-';
    deux(date.month());
    *c++ = u'-';
    deux(date.day());
    return t;
}

RequetePreparee::RequetePreparee(Connexion& cn, const QString& sql) : q_(cn.db())
{
    q_.setForwardOnly(true);
    prete_ = q_.prepare(sql);
}

bool RequetePreparee::executer(const QVariantList& valeurs)
{
    if (!prete_)
        return false;
    for (int i = 0; i < valeurs.size(); ++i)
        q_.bindValue(i, valeurs[i]);
    return q_.exec();
}

bool RequetePreparee::uneLigne()
{
    const bool trouve = q_.next();
    q_.finish();
    return trouve;
}

QVariant RequetePreparee::premiereValeur()
{
    const QVariant v = q_.next() ? q_.value(0) : QVariant();
    q_.finish();
    return v;
}

QString RequetePreparee::erreur() const { return q_.lastError().text(); }
