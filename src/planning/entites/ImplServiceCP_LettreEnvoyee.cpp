#include "planning/entites/ImplServiceCP_LettreEnvoyee.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreEnvoyee.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

KORVO_RS(ImplServiceCP_LettreEnvoyee, ModeSuppression,
         "Suppression des fichiers des lettres envoyées %s par l'utilisateur %s (auparavant %s)");
KORVO_RS(ImplServiceCP_LettreEnvoyee, Active, "activée");
KORVO_RS(ImplServiceCP_LettreEnvoyee, Desactivee, "désactivée");

TServiceLettreEnvoyeeCP::TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde,
                                                 TRef<TGardeAppelsDistants> AGardeAdministrateur,
                                                 TRef<IServiceFichierExterne> AFichiers)
    : TServiceEntite(AListeProxies, ANetBase, ABaseZK, std::move(AGarde)),
      FXiLettreEnvoyee(ABaseZK->XiLettreEnvoyee),
      FGardeAdministrateur(std::move(AGardeAdministrateur)),
      FFichiers(std::move(AFichiers)) {}

void TServiceLettreEnvoyeeCP::DeclarerNumerosCP(IInfoServiceInvocable* AInfo) {
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(AInfo, "ModifierLettreType", "ANumeroLettreEnvoyee", FXiLettreEnvoyee);
  DeclarerParametreNumeroArticle(AInfo, "ModifierLettreType", "ANumeroLettreType", b.XiLettreType);
  DeclarerParametreNumeroArticle(AInfo, "ModifierLettreTypeTableau", "ATableauLettresEnvoyees.Elements",
                                 FXiLettreEnvoyee);
  DeclarerParametreNumeroArticle(AInfo, "ModifierLettreTypeTableau", "ANumeroLettreType", b.XiLettreType);
  for (const char* m : {"ModifierDateEnvoi", "ModifierMedia", "Supprimer"})
    DeclarerParametreNumeroArticle(AInfo, m, "ANumeroLettreEnvoyee", FXiLettreEnvoyee);
  for (const char* m : {"ModifierMediaTableau", "SupprimerTableau"})
    DeclarerParametreNumeroArticle(AInfo, m, "ATableauLettresEnvoyees.Elements", FXiLettreEnvoyee);
}

void TServiceLettreEnvoyeeCP::RecenserServeur() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreEnvoyeeServeur>();
  DeclarerParametreNumeroArticle(info.get(), "RecupererStreamFichier", "ANumeroLettreEnvoyee", FXiLettreEnvoyee);
  // The download runs in exclusive mode, for its holder and for the others.
  DeclarerAutorisationsSpeciales<IServiceLettreEnvoyeeServeur>(
      "RecupererStreamFichier", AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur);
  RecenserProxyEntite<IServiceLettreEnvoyeeServeur>(this);
}

void TServiceLettreEnvoyeeCP::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  DeclarerNumerosCP(InfoServiceInvocable<IServiceLettreEnvoyeeCP>().get());
  RecenserProxyEntite<IServiceLettreEnvoyeeCP>(this);
  RecenserServeur();
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) {
  VerifierAppelant();
  // The label the letter was sent with stays.
  ModifierChampArticle(*FXiLettreEnvoyee, ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::NumeroLettreType,
                       ANumeroLettreType);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                                   uint32_t ANumeroLettreType,
                                                                   TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableauResultats(r.get(), FXiLettreEnvoyee, ATableauLettresEnvoyees, AOption,
                                   [&](uint32_t n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) {
  VerifierAppelant();
  ModifierChampArticle(*FXiLettreEnvoyee, ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::DateEnvoi, ADateEnvoi);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) {
  VerifierAppelant();
  ModifierChampArticle(*FXiLettreEnvoyee, ANumeroLettreEnvoyee, &TypeLettreEnvoyeeCP::Media, AMedia);
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ModifierMediaTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                              TypeMediaLettreEnvoyee AMedia,
                                                              TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), FXiLettreEnvoyee, ATableauLettresEnvoyees, AOption,
                          [&](uint32_t n) { return ModifierMedia(n, AMedia); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) {
  // One flag for every caller of the base: from the network, an administrator's decision, journalled.
  if (AppelDistant()) {
    if (!FGardeAdministrateur) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    FGardeAdministrateur->Verifier(nullptr);
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
      TRef<IGestionUtilisateurConnecte> connecte = GetGestionUtilisateurConnecte();
      const auto etat = [](bool AEtat) {
        return LireChaine(AEtat ? ImplServiceCP_LettreEnvoyee_RS_Active : ImplServiceCP_LettreEnvoyee_RS_Desactivee);
      };
      journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteInfo),
                                Format(ImplServiceCP_LettreEnvoyee_RS_ModeSuppression,
                                       {etat(AOn), std::to_string(connecte ? connecte->GetNumeroUtilisateur() : 0),
                                        etat(FModeSuppressionFichierExterne)}),
                                {}, 1);
    }
  }
  AOnPrecedent = FModeSuppressionFichierExterne;
  FModeSuppressionFichierExterne = AOn;
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::Supprimer(uint32_t ANumeroLettreEnvoyee) {
  VerifierAppelant();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(FXiLettreEnvoyee, ANumeroLettreEnvoyee);
    AvantSuppression(ANumeroLettreEnvoyee);
    TypeLettreEnvoyeeCP lettre;
    FXiLettreEnvoyee->LireArticleExistant(ANumeroLettreEnvoyee, lettre);
    FXiLettreEnvoyee->Supprimer(ANumeroLettreEnvoyee);
    const uint32_t fichier = lettre.NumeroFichierExterne;
    if (fichier == 0 || !BaseZK()->XiFichierExterne->ArticleExiste(fichier)) return;
    if (FModeSuppressionFichierExterne)
      FFichiers->SupprimerFichier(fichier, true);
    else
      FFichiers->SupprimerArticle(fichier);
  });
  return nullptr;
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau(const std::vector<uint32_t>& ATableauLettresEnvoyees,
                                                          TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableauResultats(r.get(), FXiLettreEnvoyee, ATableauLettresEnvoyees, AOption,
                                   [&](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FXiLettreEnvoyee->Numeros().Items(), AOption);
}

TRef<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutesAvant(TDateTime ADateLimite,
                                                              TypeOptionOperationTableau AOption) {
  // Letters on or after the date are not counted at all.
  std::vector<uint32_t> avant;
  for (uint32_t n : FXiLettreEnvoyee->Numeros())
    if (FXiLettreEnvoyee->Contenu(n)->DateEnvoi < ADateLimite) avant.push_back(n);
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  return OperationTableauResultats(r.get(), FXiLettreEnvoyee, avant, AOption, [&](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceLettreEnvoyeeCP::RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                                std::vector<uint8_t>& AStreamFichier) {
  TypeLettreEnvoyeeCP lettre;
  FXiLettreEnvoyee->LireArticleExistant(ANumeroLettreEnvoyee, lettre);
  TMemoryStream contenu;
  FFichiers->GetStreamFichier(lettre.NumeroFichierExterne, contenu);
  AStreamFichier = contenu.Bytes();
  return nullptr;
}

}  // namespace korvo
