#include "planning/entites/ImplServiceZK_DocumentJoint.h"

#include <tuple>
#include <utility>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ContenuFichierExterne.h"
#include "planning/requetes/ProtectionCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/CheminRelatif.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

TServiceDocumentJoint::TServiceDocumentJoint(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                             TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                             TRef<IServiceFichierExterne> AFichiers)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)), FFichiers(std::move(AFichiers)) {}

void TServiceDocumentJoint::DefinirProxies() {
  InitialiserResultatBaseZK();
  InitialiserResultatDebug();
  InitialiserNetResultat();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDocumentJoint>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroProfesseur", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroProgrammeContenu", b.XiProgrammeContenu);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiDocumentJoint);
  for (const char* m : {"Modifier", "ModifierNom", "AjouterAuProgrammeContenu", "EnleverAuProgrammeContenu"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroDocumentJoint", b.XiDocumentJoint);
  for (const char* m : {"AjouterAuProgrammeContenu", "EnleverAuProgrammeContenu"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProgrammeContenu", b.XiProgrammeContenu);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauDocumentJoints.Elements", b.XiDocumentJoint);
  RecenserProxyEntite<IServiceDocumentJoint>(this);

  TRef<IInfoServiceInvocable> serveur = InfoServiceInvocable<IServiceDocumentJointServeur>();
  DeclarerParametreNumeroArticle(serveur.get(), "RecupererDocumentJointClient", "ANumeroDocumentJoint",
                                 b.XiDocumentJoint);
  // The read runs in exclusive mode, for its holder and for the others.
  DeclarerAutorisationsSpeciales<IServiceDocumentJointServeur>(
      "RecupererDocumentJointClient", AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  RecenserProxyEntite<IServiceDocumentJointServeur>(this);
}

std::string TServiceDocumentJoint::CheminRelatif(uint32_t ARessource, const std::string& ANom) const {
  try {
    return BaseZK()->XiDocumentJoint->CheminRelatifRessource(ARessource, ANom);
  } catch (const EExceptionNomFichierInvalide&) {
    DeclencherContexteIncorrect();
  }
}

std::vector<uint32_t> TServiceDocumentJoint::ContenusDuDocument(uint32_t ANumeroDocumentJoint) const {
  TXiRelationDocumentJoint& relations = *BaseZK()->XiRelationDocumentJoint;
  TypeRelationDocumentJoint cle;
  cle.NumeroDocumentJoint = ANumeroDocumentJoint;
  std::vector<uint32_t> contenus;
  for (uint32_t n : relations.IndexDocumentContenu->ChercherNumeros(cle, 1).Items())
    contenus.push_back(relations.Contenu(n)->NumeroProgrammeContenu);
  return contenus;
}

uint32_t TServiceDocumentJoint::Attachement(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) const {
  TypeRelationDocumentJoint cle;
  cle.NumeroDocumentJoint = ANumeroDocumentJoint;
  cle.NumeroProgrammeContenu = ANumeroProgrammeContenu;
  return BaseZK()->XiRelationDocumentJoint->IndexDocumentContenu->ChercherPremier(cle);
}

void TServiceDocumentJoint::Attacher(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiDocumentJoint, ANumeroDocumentJoint);
  VerifierExistence(b.XiProgrammeContenu, ANumeroProgrammeContenu);
  if (Attachement(ANumeroDocumentJoint, ANumeroProgrammeContenu) != 0)
    DeclencherResultat<TResultatBaseCreationImpossible>();
  TypeRelationDocumentJoint relation;
  b.XiRelationDocumentJoint->InitialiserArticle(relation);
  relation.NumeroProgrammeContenu = ANumeroProgrammeContenu;
  relation.NumeroDocumentJoint = ANumeroDocumentJoint;
  std::ignore = b.XiRelationDocumentJoint->CreerArticle(relation);
}

void TServiceDocumentJoint::Detacher(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiDocumentJoint, ANumeroDocumentJoint);
  VerifierExistence(b.XiProgrammeContenu, ANumeroProgrammeContenu);
  const uint32_t relation = Attachement(ANumeroDocumentJoint, ANumeroProgrammeContenu);
  if (relation == 0) DeclencherResultat<TResultatBaseArticleInexistant>();
  b.XiRelationDocumentJoint->Supprimer(relation);
}

void TServiceDocumentJoint::Creer(uint32_t ANumeroProfesseur, const std::string& ANom,
                                  const std::string& APathOriginalSurClient, const std::vector<uint8_t>& AStream,
                                  uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiRessource, ANumeroProfesseur);
  {
    // The protection test moves the resource cursor.
    TCurseurSauve<TypeRessource> curseur(b.XiRessource);
    if (RessourceEstProtegee(ANumeroProfesseur)) DeclencherResultat<TResultatBaseArticleProtege>();
  }
  const std::string chemin = CheminRelatif(ANumeroProfesseur, ANom);
  uint32_t document = 0;
  EnTransaction([&] {
    TBytesStream contenu(AStream);
    uint32_t fichier = 0;
    FFichiers->CreerFichier(chemin, GFE_DocumentJoint, contenu, fichier);
    TypeDocumentJoint d;
    b.XiDocumentJoint->InitialiserArticle(d);
    d.NumeroRessource = ANumeroProfesseur;
    d.NumeroFichierExterne = fichier;
    d.PathOriginalSurClient = APathOriginalSurClient;
    document = b.XiDocumentJoint->CreerArticle(d);
    if (ANumeroProgrammeContenu != 0) Attacher(document, ANumeroProgrammeContenu);
  });
  ANumeroCree = document;
}

void TServiceDocumentJoint::Modifier(uint32_t ANumeroDocumentJoint, const std::string& APathOriginalSurClient,
                                     const std::vector<uint8_t>& AStream) {
  VerifierAppelant();
  TXiDocumentJoint& xi = *BaseZK()->XiDocumentJoint;
  TypeDocumentJoint d;
  xi.LireArticleExistant(ANumeroDocumentJoint, d);
  EnTransaction([&] {
    TBytesStream contenu(AStream);
    FFichiers->ModifierFichier(d.NumeroFichierExterne, contenu, false);
    xi.LireArticleExistant(ANumeroDocumentJoint, d);
    d.PathOriginalSurClient = APathOriginalSurClient;
    xi.ModifierArticle(ANumeroDocumentJoint, d);
  });
}

void TServiceDocumentJoint::ModifierNom(uint32_t ANumeroDocumentJoint, const std::string& ANomDocumentJoint) {
  VerifierAppelant();
  TypeDocumentJoint d;
  BaseZK()->XiDocumentJoint->LireArticleExistant(ANumeroDocumentJoint, d);
  const std::string chemin = CheminRelatif(d.NumeroRessource, ANomDocumentJoint);
  EnTransaction([&] { FFichiers->ModifierNomFichier(d.NumeroFichierExterne, chemin); });
}

void TServiceDocumentJoint::AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) {
  VerifierAppelant();
  Attacher(ANumeroDocumentJoint, ANumeroProgrammeContenu);
}

void TServiceDocumentJoint::EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) {
  VerifierAppelant();
  Detacher(ANumeroDocumentJoint, ANumeroProgrammeContenu);
}

void TServiceDocumentJoint::Supprimer(uint32_t ANumeroDocumentJoint) {
  TXiDocumentJoint& xi = *BaseZK()->XiDocumentJoint;
  TypeDocumentJoint d;
  xi.LireArticleExistant(ANumeroDocumentJoint, d);
  for (uint32_t contenu : ContenusDuDocument(ANumeroDocumentJoint)) Detacher(ANumeroDocumentJoint, contenu);
  xi.Supprimer(ANumeroDocumentJoint);
  FFichiers->SupprimerFichier(d.NumeroFichierExterne, true);
}

TRef<IResultat> TServiceDocumentJoint::SupprimerTableau(const std::vector<uint32_t>& ATableauDocumentJoints,
                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiDocumentJoint, ATableauDocumentJoints, AOption, [&](uint32_t n) {
    VerifierAppelant();
    EnTransaction([&] { Supprimer(n); });
  });
}

bool TServiceDocumentJoint::RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, std::vector<uint8_t>& AStream) {
  AStream.clear();
  TypeDocumentJoint d;
  BaseZK()->XiDocumentJoint->LireArticleExistant(ANumeroDocumentJoint, d);
  ChargerOctetsVerifies(*FFichiers, *BaseZK(), d.NumeroFichierExterne, AStream);
  return true;
}

}  // namespace korvo
