#include "planning/stockage/NetTableZK_Liens.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/stockage/AdaptateursZK.h"

namespace korvo {

// ---- RelationRessources ----

void LireRelationRessources(TBaseXiZK* base, uint32_t ident1, uint32_t ident2, TypeRelationRessources& a,
                            TRef<IResultat>& erreurs, TXiClientServeur_* source) {
  TXiRessource* ressources = base->XiRessource;
  a.NumeroRessource1 = IdentVersNumero(ressources, ident1, RegleObligatoire, erreurs, source);
  a.NumeroRessource2 = IdentVersNumero(ressources, ident2, RegleObligatoire, erreurs, source);
  if (const TypeRessource* r = a.NumeroRessource1 ? ressources->Contenu(a.NumeroRessource1) : nullptr) {
    a.GenreRessource1 = r->Genre;
    a.CodeRessource1 = r->Code;
    a.NomRessource1 = r->Nom;
  }
  if (const TypeRessource* r = a.NumeroRessource2 ? ressources->Contenu(a.NumeroRessource2) : nullptr) {
    a.GenreRessource2 = r->Genre;
    a.CodeRessource2 = r->Code;
    a.NomRessource2 = r->Nom;
  }
  a.EstExtrait = false;
  a.EstVisualisable = true;
}

void TNetRelationRessources::NetVersArticle(const TypeNetRelationRessources& net, TypeRelationRessources& a,
                                            TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  LireRelationRessources(BaseXiZK(), net.IdentRessource1, net.IdentRessource2, a, erreurs, Table());
}

void TNetRelationRessources::ArticleVersNet(const TypeRelationRessources& a, TypeNetRelationRessources& net,
                                            TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentRessource1 = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource1, RegleObligatoire, erreurs);
  net.IdentRessource2 = Ecrire(BaseXiZK()->XiRessource, a.NumeroRessource2, RegleObligatoire, erreurs);
}

void TNetRelationRessourcesAvant10_0_0::NetVersArticle(const TypeNetRelationRessourcesAvant10_0_0& net,
                                                       TypeRelationRessources& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  LireRelationRessources(BaseXiZK(), net.IdentRessource1, net.IdentRessource2, a, erreurs, Table());
}

}  // namespace korvo
