#include "planning/entites/ImplServiceZK_DocumentDeStage.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/CheminConfine.h"
#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ContenuFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/CheminRelatif.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceDocumentDeStage::TServiceDocumentDeStage(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                                 TRef<IServiceFichierExterne> AFichiers)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FFichiers(std::move(AFichiers)) {}

void TServiceDocumentDeStage::VerifierChangement() const {
  VerifierAppelant(DroitAccesStages);
  // The internship right is also a consultation group's: a change needs a group that may modify the base.
  VerifierAppelant();
}

void TServiceDocumentDeStage::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDocumentDeStage>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroStage", b.XiStage);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiDocumentDeStage);
  for (const char* m : {"Modifier", "ModifierNom"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroDocumentDeStage", b.XiDocumentDeStage);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauDocumentsDeStage.Elements",
                                 b.XiDocumentDeStage);
  RecenserProxyEntite<IServiceDocumentDeStage>(this);

  TRef<IInfoServiceInvocable> serveur = InfoServiceInvocable<IServiceDocumentDeStageServeur>();
  DeclarerParametreNumeroArticle(serveur.get(), "RecupererDocumentDeStageClient", "ANumeroDocumentDeStage",
                                 b.XiDocumentDeStage);
  // The read runs in exclusive mode, for its holder and for the others.
  DeclarerAutorisationsSpeciales<IServiceDocumentDeStageServeur>(
      "RecupererDocumentDeStageClient", AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  RecenserProxyEntite<IServiceDocumentDeStageServeur>(this);
}

std::string TServiceDocumentDeStage::CheminRelatif(uint32_t ANumeroStage, const std::string& ANom) {
  try {
    return BaseZK()->XiDocumentDeStage->CheminRelatifStage(ANumeroStage, ANom);
  } catch (const EExceptionNomFichierInvalide&) {
    DeclencherContexteIncorrect();
  }
}

uint32_t TServiceDocumentDeStage::FichierDuChemin(const std::string& ACheminRelatif) {
  std::string normalise;
  if (!NormaliserCheminRelatif(ACheminRelatif, normalise)) DeclencherContexteIncorrect();
  return BaseZK()->XiFichierExterne->ChercherParGenreEtChemin(GFE_DocumentDeStage, normalise);
}

void TServiceDocumentDeStage::Creer(uint32_t ANumeroStage, const std::string& ANom,
                                    const std::string& APathOriginalSurClient, const std::vector<uint8_t>& AStream,
                                    uint32_t& ANumeroCree) {
  VerifierChangement();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiStage, ANumeroStage);
  const std::string chemin = CheminRelatif(ANumeroStage, ANom);
  // A second document of the same name for the internship.
  if (FichierDuChemin(chemin) != 0) DeclencherResultat<TResultatBaseCreationImpossible>();
  EnTransaction([&] {
    TBytesStream contenu(AStream);
    uint32_t fichier = 0;
    FFichiers->CreerFichier(chemin, GFE_DocumentDeStage, contenu, fichier);
    TypeDocumentDeStage document;
    b.XiDocumentDeStage->InitialiserArticle(document);
    document.NumeroStage = ANumeroStage;
    document.NumeroFichierExterne = fichier;
    document.PathOriginalSurClient = APathOriginalSurClient;
    ANumeroCree = b.XiDocumentDeStage->CreerArticle(document);
  });
}

void TServiceDocumentDeStage::Modifier(uint32_t ANumeroDocumentDeStage, const std::string& APathOriginalSurClient,
                                       const std::vector<uint8_t>& AStream) {
  VerifierChangement();
  TXiDocumentDeStage& xi = *BaseZK()->XiDocumentDeStage;
  TypeDocumentDeStage document;
  xi.LireArticleExistant(ANumeroDocumentDeStage, document);
  EnTransaction([&] {
    TBytesStream contenu(AStream);
    FFichiers->ModifierFichier(document.NumeroFichierExterne, contenu, false);
    xi.LireArticleExistant(ANumeroDocumentDeStage, document);
    document.PathOriginalSurClient = APathOriginalSurClient;
    xi.ModifierArticle(ANumeroDocumentDeStage, document);
  });
}

void TServiceDocumentDeStage::ModifierNom(uint32_t ANumeroDocumentDeStage, const std::string& ANom) {
  VerifierChangement();
  TypeDocumentDeStage document;
  BaseZK()->XiDocumentDeStage->LireArticleExistant(ANumeroDocumentDeStage, document);
  const std::string chemin = CheminRelatif(document.NumeroStage, ANom);
  const uint32_t fichier = FichierDuChemin(chemin);
  if (fichier != 0 && fichier != document.NumeroFichierExterne)
    DeclencherResultat<TResultatBaseModificationImpossible>();
  FFichiers->ModifierNomFichier(document.NumeroFichierExterne, chemin);
}

void TServiceDocumentDeStage::Supprimer(uint32_t ANumeroDocumentDeStage) {
  TXiDocumentDeStage& xi = *BaseZK()->XiDocumentDeStage;
  TypeDocumentDeStage document;
  xi.LireArticleExistant(ANumeroDocumentDeStage, document);
  xi.Supprimer(ANumeroDocumentDeStage);
  FFichiers->SupprimerFichier(document.NumeroFichierExterne, true);
}

TRef<IResultat> TServiceDocumentDeStage::SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentsDeStage,
                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiDocumentDeStage, ATableauDocumentsDeStage, AOption, [&](uint32_t n) {
    VerifierChangement();
    EnTransaction([&] { Supprimer(n); });
  });
}

bool TServiceDocumentDeStage::RecupererDocumentDeStageClient(uint32_t ANumeroDocumentDeStage,
                                                             std::vector<uint8_t>& AStream) {
  VerifierAppelant(DroitAccesStages);
  TBaseXiZK& b = *BaseZK();
  TypeDocumentDeStage document;
  b.XiDocumentDeStage->LireArticleExistant(ANumeroDocumentDeStage, document);
  ChargerOctetsVerifies(*FFichiers, b, document.NumeroFichierExterne, AStream);
  return true;
}

}  // namespace korvo
