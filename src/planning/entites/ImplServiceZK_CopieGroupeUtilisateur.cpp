#include "planning/entites/ImplServiceZK_CopieGroupeUtilisateur.h"

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

void TServiceCopieGroupeUtilisateur::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCopieGroupeUtilisateur>();
  TXiCopieGroupeUtilisateur* xi = BaseZK()->XiCopieGroupeUtilisateur;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierNom", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCopieGroupeUtilisateur", xi);
  RecenserProxyEntite<IServiceCopieGroupeUtilisateur>(this);
}

void TServiceCopieGroupeUtilisateur::Creer(uint32_t AOriginal, const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiCopieGroupeUtilisateur& copies = *BaseZK()->XiCopieGroupeUtilisateur;
  EnTransaction([&] {
    TypeCopieGroupeUtilisateur copie;
    copies.InitialiserArticle(copie);
    copie.NoOriginal = AOriginal;
    copie.Nom = ANom;
    ANumeroCree = copies.CreerArticle(copie);
  });
}

void TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const std::string& ANom) {
  VerifierAppelant();
  TXiCopieGroupeUtilisateur& copies = *BaseZK()->XiCopieGroupeUtilisateur;
  EnTransaction([&] {
    TypeCopieGroupeUtilisateur copie;
    copies.LireArticleExistant(ANumeroCopieGroupeUtilisateur, copie);
    copie.Nom = ANom;
    copies.ModifierArticle(ANumeroCopieGroupeUtilisateur, copie);
  });
}

void TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
  VerifierAppelant();
  TXiCopieGroupeUtilisateur& copies = *BaseZK()->XiCopieGroupeUtilisateur;
  EnTransaction([&] {
    VerifierExistence(&copies, ANumeroCopieGroupeUtilisateur);
    if (!RequetesZK(*BaseZK())->Administre->GroupeSupprimable(ANumeroCopieGroupeUtilisateur))
      DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
    copies.Supprimer(ANumeroCopieGroupeUtilisateur);
  });
}

}  // namespace korvo
