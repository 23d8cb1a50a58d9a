#include "planning/services/ImplServicesImportsCP.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "bases/I_GestionUtilisateurConnecte.h"
#include "bases/I_Serveur.h"
#include "bases/NetBase.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void VerifierLibelleRapport(const std::string& ALibelle) {
  bool valide = !ALibelle.empty() && ALibelle.size() <= LongueurMaximaleLibelleRapport &&
                ALibelle.find_first_of("/\\") == std::string::npos && ALibelle.find("..") == std::string::npos;
  for (unsigned char c : ALibelle) valide = valide && c >= 0x20 && c != 0x7F;
  if (!valide) DeclencherContexteIncorrect();
}

// ---- Import reports ----

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZK* ABase,
                                               TRef<IServiceFichierExterne> AFichiers)
    : TServiceBaseTransactionnel(AListeProxies, ABase),
      FTable(ABase->XiRapportDImport),
      FFichiers(std::move(AFichiers)) {}

TRef<IResultat> TServiceRapportDImport::Creer(const std::string& ALibelle, TDateTime ADate, uint32_t ACreateur,
                                              const std::vector<uint8_t>& AStreamFichier, uint8_t AProduitsUtilisateurs,
                                              uint32_t& ANumeroCree) {
  VerifierLibelleRapport(ALibelle);
  EnTransaction([&] {
    uint32_t fichier = 0;
    TBytesStream document(AStreamFichier);
    FFichiers->CreerFichier(TXiRapportDImport::NomFichierRapport(ALibelle), GFE_RapportDImport, document, fichier);
    TypeRapportDImport rapport;
    rapport.Libelle = ALibelle;
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    rapport.ProduitsUtilisateurs = AProduitsUtilisateurs;
    rapport.NumeroFichierExterne = fichier;
    ANumeroCree = FTable->Creer(rapport);
  });
  return nullptr;
}

TRef<IResultat> TServiceRapportDImport::Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                                                 const std::vector<uint8_t>& AStreamFichier) {
  // A missing report is refused before anything is written.
  VerifierModificationAutorisee(FTable, ANumeroRapportDImport);
  TypeRapportDImport rapport;
  FTable->LireArticleExistant(ANumeroRapportDImport, rapport);
  EnTransaction([&] {
    TBytesStream document(AStreamFichier);
    FFichiers->ModifierFichier(rapport.NumeroFichierExterne, document, false);
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    FTable->Modifier(ANumeroRapportDImport, rapport);
  });
  return nullptr;
}

TRef<IResultat> TServiceRapportDImport::Supprimer(uint32_t ANumeroRapportDImport) {
  EnTransaction([&] {
    VerifierSuppressionAutorisee(FTable, ANumeroRapportDImport);
    AvantSuppression(ANumeroRapportDImport);
    TypeRapportDImport rapport;
    FTable->LireArticleExistant(ANumeroRapportDImport, rapport);
    FTable->Supprimer(ANumeroRapportDImport);
    const uint32_t fichier = rapport.NumeroFichierExterne;
    if (fichier != 0 && FTable->XiFichierExterne->ArticleExiste(fichier)) FFichiers->SupprimerFichier(fichier, true);
  });
  return nullptr;
}

void TServiceRapportDImport::RecupererStreamFichier(uint32_t ANumeroRapportDImport, std::vector<uint8_t>& AStream) {
  TypeRapportDImport rapport;
  FTable->LireArticleExistant(ANumeroRapportDImport, rapport);
  TMemoryStream contenu;
  FFichiers->GetStreamFichier(rapport.NumeroFichierExterne, contenu);
  AStream = contenu.Bytes();
}

void TServiceRapportDImport::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRapportDImport>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", FTable);
  for (const char* methode : {"Modifier", "Supprimer", "RecupererStreamFichier"})
    DeclarerParametreNumeroArticle(info.get(), methode, "ANumeroRapportDImport", FTable);
  DeclarerAutorisationsSpeciales<IServiceRapportDImport>("RecupererStreamFichier", AutorisationModeExclusifAutres);
  RecenserProxy<IServiceRapportDImport>(this, MasqueClientsTous);
}

// ---- Automatic-import sources ----

TServiceSourceImportAuto::TServiceSourceImportAuto(TListeProxiesServicesInvocables* AListeProxies, TBaseXiZK* ABase)
    : TServiceBaseTransactionnel(AListeProxies, ABase), FTable(ABase->XiSourceImportAuto) {}

TRef<IResultat> TServiceSourceImportAuto::Creer(const std::string& ATypeDonnees, TDateTime ADateDImport,
                                                bool ASansErreur, int32_t ALignesOK, const std::string& ACauseErreur,
                                                const std::string& ACheminFichier, const std::string& ANomFichier,
                                                TDateTime ADateModifFichier, uint8_t AProduitsUtilisateurs,
                                                uint32_t& ANumeroCree) {
  TypeSourceImportAuto source;
  source.TypeDonnees = ATypeDonnees;
  source.DateDImport = ADateDImport;
  source.SansErreur = ASansErreur;
  source.LignesOK = ALignesOK;
  source.CauseErreur = ACauseErreur;
  source.CheminFichier = ACheminFichier;
  source.NomFichier = ANomFichier;
  source.DateModifFichier = ADateModifFichier;
  source.ProduitsUtilisateurs = AProduitsUtilisateurs;
  ANumeroCree = FTable->Creer(source);
  return nullptr;
}

TRef<IResultat> TServiceSourceImportAuto::Supprimer(uint32_t ANumeroSourceImportAuto) {
  VerifierSuppressionAutorisee(FTable, ANumeroSourceImportAuto);
  FTable->Supprimer(ANumeroSourceImportAuto);
  return nullptr;
}

TRef<IResultat> TServiceSourceImportAuto::SupprimerAnciennes(const std::string& ATypeDonnees, TDateTime ADateLimite) {
  constexpr TypeOptionOperationTableau option = OOT_ContinuerSiErreur;
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  r->DefinirTable(FTable);
  // The key order: failed imports first, then successful ones, each newest first.
  struct TSource {
    uint32_t Numero;
    bool SansErreur;
    double Date;
  };
  std::vector<TSource> sources;
  for (uint32_t n : FTable->Numeros())
    if (const TypeSourceImportAuto* s = FTable->Contenu(n); s && s->TypeDonnees == ATypeDonnees)
      sources.push_back({n, s->SansErreur, s->DateDImport.Valeur()});
  std::stable_sort(sources.begin(), sources.end(), [](const TSource& a, const TSource& b) {
    return a.SansErreur != b.SansErreur ? !a.SansErreur : a.Date > b.Date;
  });
  for (const TSource& s : sources) {
    TypeSourceImportAuto source;
    if (!FTable->LireArticle(s.Numero, source) || !(source.DateDImport.Valeur() < ADateLimite.Valeur())) continue;
    try {
      TRef<IResultat> resultat = Supprimer(s.Numero);
      r->AjouterResultatElement(resultat.get(), s.Numero, option);
    } catch (const EResultat& e) {
      r->AjouterException(e, s.Numero, option);
    }
  }
  return r->Terminer(option);
}

void TServiceSourceImportAuto::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSourceImportAuto>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", FTable);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroSourceImportAuto", FTable);
  RecenserProxy<IServiceSourceImportAuto>(this, MasqueClientsTous);
}

// ---- Users' settings files ----

TServiceFichierParametreUtilisateur::TServiceFichierParametreUtilisateur(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TNetBase* ANetBase, TBaseXi* ABase,
                                                                         TRef<ISourceUtilisateurs> ASource,
                                                                         TRef<TGardeAppelsDistants> AGarde)
    : TServiceBaseTransactionnel(AListeProxies, ABase),
      FNetBase(ANetBase),
      FSource(std::move(ASource)),
      FGarde(std::move(AGarde)) {}

bool TServiceFichierParametreUtilisateur::UtilisateurConnecte(uint32_t ANumeroUtilisateur) {
  if (TRef<IServeur> serveur = GetInterfaceServeur()) {
    TypeUtilisateurConnexion utilisateur;
    return FSource && FSource->LireUtilisateur(ANumeroUtilisateur, utilisateur) &&
           serveur->UtilisateurEstConnecte(utilisateur.Ident);
  }
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  return gestion && ANumeroUtilisateur != 0 && gestion->GetNumeroUtilisateur() == ANumeroUtilisateur;
}

void TServiceFichierParametreUtilisateur::SupprimerFichier(bool AImpression, uint32_t ANumeroUtilisateur,
                                                           uint8_t AGenreClient, bool& AUtilisateurConnecte,
                                                           bool& AFichierInexistant) {
  const std::string chemin = FNetBase->CheminFichierUtilisateur(ANumeroUtilisateur, AGenreClient, AImpression);
  std::error_code erreur;
  AFichierInexistant = chemin.empty() || !std::filesystem::exists(chemin, erreur);
  AUtilisateurConnecte = UtilisateurConnecte(ANumeroUtilisateur);
  // The outcome of the deletion is not reported.
  if (AUtilisateurConnecte || AFichierInexistant) return;
  // The file of the older name, when one is left, would be read in its place: it goes too.
  for (std::string fichier = chemin; std::filesystem::remove(fichier, erreur);)
    fichier = FNetBase->CheminFichierUtilisateur(ANumeroUtilisateur, AGenreClient, AImpression);
}

TRef<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur,
                                                                                          uint8_t AGenreClient,
                                                                                          bool& AUtilisateurConnecte,
                                                                                          bool& AFichierInexistant) {
  SupprimerFichier(false, ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte, AFichierInexistant);
  return nullptr;
}

TRef<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur,
                                                                                         uint8_t AGenreClient,
                                                                                         bool& AUtilisateurConnecte,
                                                                                         bool& AFichierInexistant) {
  SupprimerFichier(true, ANumeroUtilisateur, AGenreClient, AUtilisateurConnecte, AFichierInexistant);
  return nullptr;
}

void TServiceFichierParametreUtilisateur::DefinirProxies() {
  constexpr int32_t exclusif = AutorisationModeExclusifAutres | AutorisationModeExclusifDetenteur;
  TProxyServiceGarde<IServiceFichierParametreUtilisateur>* proxy =
      RecenserProxyGarde<IServiceFichierParametreUtilisateur>(this, MasqueClientsTous, FGarde);
  for (const char* methode : {"SupprimerFichierParametreUtilisateur", "SupprimerFichierParametreImpression"}) {
    DeclarerAutorisationsSpeciales<IServiceFichierParametreUtilisateur>(methode, exclusif);
    proxy->Garder(methode, "ANumeroUtilisateur");
  }
}

}  // namespace korvo
