#include "planning/entites/ImplServiceCP_Entete.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo {

TServiceEnteteCP::TServiceEnteteCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FXiEntete(ABaseZK->XiEntete) {}

void TServiceEnteteCP::DeclarerParametresCP(IInfoServiceInvocable* AInfo) {
  DeclarerParametreNumeroArticle(AInfo, "Creer", "ANumeroCree", FXiEntete);
  for (const char* m :
       {"ModifierLibelle", "ModifierAfficherLeLogo", "ModifierTailleR", "ModifierTailleB", "ModifierAfficherLeTexte",
        "ModifierProportions", "ModifierAffichageADroite", "ModifierAffichageCadre", "ModifierTexte",
        "ModifierAutorisationTexte", "ModifierPolice", "ModifierHeight", "ModifierStyle", "ModifierCouleur",
        "ModifierAlignementTexte", "ModifierLogo", "SupprimerLogo", "_Supprimer", "ModifierSurModele"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroEntete", FXiEntete);
  DeclarerParametreNumeroArticle(AInfo, "_SupprimerTableau", "ATableauEntetes.Elements", FXiEntete);
}

void TServiceEnteteCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEnteteCP>();
  DeclarerParametresCP(info.get());
  DeclarerParametreNumeroArticle(info.get(), "CreerSurModele", "ANumeroCree", FXiEntete);
  TNetXi* stockee =
      NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(FXiEntete))) : nullptr;
  for (const char* m : {"CreerSurModele", "ModifierSurModele"})
    DeclarerSerialisateurArticle<TypeEnteteCP>(info.get(), m, "AEntete", stockee);
  RecenserProxyEntite<IServiceEnteteCP>(this);
}

template <class V>
void TServiceEnteteCP::ModifierChamp(uint32_t ANumeroEntete, V TypeEnteteCP::*AChamp, const V& AValeur) {
  VerifierAppelant();
  ModifierChampArticle(*FXiEntete, ANumeroEntete, AChamp, AValeur);
}

template <class V, size_t N>
void TServiceEnteteCP::ModifierLigne(uint32_t ANumeroEntete, uint32_t AIndex, std::array<V, N> TypeEnteteCP::*AChamp,
                                     const V& AValeur) {
  if (AIndex < 1 || AIndex > N) return;
  VerifierAppelant();
  VerifierModificationAutorisee(FXiEntete, ANumeroEntete);
  TypeEnteteCP entete;
  FXiEntete->LireArticleExistant(ANumeroEntete, entete);
  (entete.*AChamp)[AIndex - 1] = AValeur;
  FXiEntete->ModifierArticle(ANumeroEntete, entete);
}

void TServiceEnteteCP::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*FXiEntete, &TypeEnteteCP::Libelle, ALibelle);
}

void TServiceEnteteCP::ModifierLibelle(uint32_t ANumeroEntete, const std::string& ALibelle) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::Libelle, ALibelle);
}
void TServiceEnteteCP::ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::AfficherLeLogo, AAfficherLeLogo);
}
void TServiceEnteteCP::ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::TailleR, ATailleR);
}
void TServiceEnteteCP::ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::TailleB, ATailleB);
}
void TServiceEnteteCP::ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::AfficherLeTexte, AAfficherLeTexte);
}
void TServiceEnteteCP::ModifierProportions(uint32_t ANumeroEntete, bool AProportions) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::Proportions, AProportions);
}
void TServiceEnteteCP::ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::AffichageADroite, AAffichageADroite);
}
void TServiceEnteteCP::ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::AffichageCadre, AAffichageCadre);
}
void TServiceEnteteCP::ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndex, const std::string& ATexte) {
  ModifierLigne(ANumeroEntete, AIndex, &TypeEnteteCP::Texte, ATexte);
}
void TServiceEnteteCP::ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndex, bool AAutorisationTexte) {
  ModifierLigne(ANumeroEntete, AIndex, &TypeEnteteCP::AutorisationTexte, AAutorisationTexte);
}
void TServiceEnteteCP::ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndex, const std::string& APolice) {
  ModifierLigne(ANumeroEntete, AIndex, &TypeEnteteCP::Police, APolice);
}
void TServiceEnteteCP::ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AHeight) {
  ModifierLigne(ANumeroEntete, AIndex, &TypeEnteteCP::Height, AHeight);
}
void TServiceEnteteCP::ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AStyle) {
  ModifierLigne(ANumeroEntete, AIndex, &TypeEnteteCP::Style, AStyle);
}
void TServiceEnteteCP::ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndex, int32_t ACouleur) {
  ModifierLigne(ANumeroEntete, AIndex, &TypeEnteteCP::Couleur, ACouleur);
}
void TServiceEnteteCP::ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::AlignementTexte, AAlignementTexte);
}
void TServiceEnteteCP::ModifierLogo(uint32_t ANumeroEntete, const std::vector<uint8_t>& ALogo) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::Logo, ALogo);
}
void TServiceEnteteCP::SupprimerLogo(uint32_t ANumeroEntete) {
  ModifierChamp(ANumeroEntete, &TypeEnteteCP::Logo, std::vector<uint8_t>());
}

void TServiceEnteteCP::_Supprimer(uint32_t ANumeroEntete) {
  VerifierAppelant();
  VerifierSuppressionAutorisee(FXiEntete, ANumeroEntete);
  EnTransaction([&] { FXiEntete->Supprimer(ANumeroEntete); });
}

TRef<IResultat> TServiceEnteteCP::_SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(FXiEntete, ATableauEntetes, AOption, [&](uint32_t n) { _Supprimer(n); });
}

void TServiceEnteteCP::CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = FXiEntete->CreerArticle(AEntete);
}

void TServiceEnteteCP::ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) {
  VerifierAppelant();
  TypeEnteteCP stocke;
  FXiEntete->LireArticleExistant(ANumeroEntete, stocke);
  AEntete.Ident = stocke.Ident;
  FXiEntete->ModifierArticle(ANumeroEntete, AEntete);
}

}  // namespace korvo
