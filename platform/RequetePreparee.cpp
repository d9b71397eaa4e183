/*
 * Wraps one forward-only QSqlQuery prepared at construction; prete_ keeps whether preparation
 * worked, and each run binds its values by position from 0.
 */
#include "platform/RequetePreparee.h"

#include <QSqlError>

#include "platform/Connexion.h"

RequetePreparee::RequetePreparee(Connexion& cn, const QString& sql) : cn_(&cn), q_(cn.db())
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
    // finish releases the result so the statement can run again.
    q_.finish();
    return trouve;
}

QVariant RequetePreparee::premiereValeur()
{
    const QVariant v = q_.next() ? q_.value(0) : QVariant();
    q_.finish();
    return v;
}

QString RequetePreparee::erreur() const { return cn_->raison(q_.lastError()); }
