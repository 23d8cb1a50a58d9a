#include "http/clientweb/ImplServiceZK_ZadadAva.h"

#include <nlohmann/json.hpp>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "http/clientweb/SupHttpSaisiesAbsence.h"
#include "http/clientweb/SupHttpSaisiesCompte.h"
#include "http/clientweb/SupHttpSaisiesCours.h"
#include "http/clientweb/SupHttpSaisiesIndisponibilite.h"
#include "http/clientweb/SupHttpSaisiesIndisponibilitesEnGrille.h"
#include "http/clientweb/SupHttpSaisiesNotes.h"
#include "http/clientweb/SupHttpSaisiesProgramme.h"
#include "http/clientweb/SupHttpSaisiesReservationDeSalle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

namespace {

// The user kinds of the web client's users: administrative staff 0, teachers 1, students 2, staff 3.
constexpr int32_t kGenreUtilisateurAdministratif = 0;

int32_t GenreUtilisateurDeRessource(TypeHttpRessourceInternet AGenre) {
  switch (AGenre) {
    case RessourceInternetEnseignants:
      return 1;
    case RessourceInternetEtudiants:
      return 2;
    case RessourceInternetAdministratifs:
      return kGenreUtilisateurAdministratif;
    case RessourceInternetPersonnel:
      return 3;
    default:
      return -1;
  }
}

[[noreturn]] void Critique(const TChaineRessource& AMessage) {
  EErreurCritiqueSaisieHttp::Declencher(LireChaine(AMessage));
}

// The level of "Erreur_Critique"; -1: none (the entry failed on a rule, its message stays out of the report).
int32_t NiveauErreur(const Exception& E) {
  if (dynamic_cast<const EErreurCritiqueSaisieHttp*>(&E)) return 1;
  if (dynamic_cast<const EExceptionCryptageDechiffrement*>(&E)) return 2;
  if (dynamic_cast<const EExceptionSaisieHttp*>(&E)) return -1;
  return 0;
}

// Gives the caller's context back and takes the ciphering off the converter set, on every way out.
class TRestaurationSaisie {
 public:
  TRestaurationSaisie(TRef<IGestionUtilisateurConnecte> AGestion, TXmlDonnee& AXmlDonnee)
      : FGestion(std::move(AGestion)), FXmlDonnee(AXmlDonnee) {
    if (FGestion) FContexte = FGestion->GetContexte();
  }
  ~TRestaurationSaisie() {
    FXmlDonnee.SetCryptage(nullptr);
    if (FGestion) FGestion->SetContexte(FContexte);
  }
  TRestaurationSaisie(const TRestaurationSaisie&) = delete;
  TRestaurationSaisie& operator=(const TRestaurationSaisie&) = delete;

 private:
  TRef<IGestionUtilisateurConnecte> FGestion;
  TXmlDonnee& FXmlDonnee;
  TypeContexteUtilisateurConnecte FContexte;
};

}  // namespace

TServiceZadadAva::TServiceZadadAva(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiZK* ABaseZK, TRef<ISourceUtilisateurs> ASource,
                                   TRef<TGardeAppelsDistants> AGarde)
    : TServiceZK(AListeProxies, ANetBase, ABaseZK),
      FSource(ASource ? std::move(ASource) : GetExtensionInterface<ISourceUtilisateurs>()),
      FGarde(AGarde ? std::move(AGarde) : TGardeAppelsDistants::DeGenreProcess(GP_ServeurHttp)),
      FXmlDonnee(std::make_unique<TXmlDonnee>(ABaseZK)),
      FUtilitaires(std::make_unique<TGestionnaireUtilitairesSaisieHttp>(ABaseZK, FXmlDonnee.get())) {
  EnregistrerSaisies();
}

TServiceZadadAva::~TServiceZadadAva() = default;

void TServiceZadadAva::EnregistrerSaisies() {
  // The handlers come in the order 7, 4, 0, 2, 5, 6, 3, 1, 8, 10, 11, 12, 13 as each kind gets one; kind 9 has
  // none and is refused.
  TBaseXiZK* b = BaseZK();
  TGestionnaireUtilitairesSaisieHttp* u = FUtilitaires.get();
  TXmlDonnee* x = FXmlDonnee.get();
  EnregistrerSaisie(HttpSaisieClientLeger_InfosPerso, std::make_unique<THttpSaisieInfosPerso>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_IdentifiantCAS, std::make_unique<THttpSaisieIdentifiantCAS>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_MotDePasse, std::make_unique<THttpSaisieMotDePasse>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_ReservationDeSalle,
                    std::make_unique<THttpSaisiesReservationDeSalle>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Absence, std::make_unique<THttpSaisieAbsence>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Cours, std::make_unique<THttpSaisieCours>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Programme, std::make_unique<THttpSaisieProgramme>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Indisponibilite, std::make_unique<THttpSaisieIndisponibilite>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_IndisponibiliteEnGrille,
                    std::make_unique<THttpSaisieIndisponibilitesEnGrille>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_ServicesDeNotation, std::make_unique<THttpSaisieServicesDeNotation>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Notes, std::make_unique<THttpSaisieNotes>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Appreciations, std::make_unique<THttpSaisieAppreciations>(b, u, x));
  EnregistrerSaisie(HttpSaisieClientLeger_Resultat, std::make_unique<THttpSaisieResultat>(b, u, x));
}

void TServiceZadadAva::EnregistrerSaisie(TypeHttpSaisieClientLeger AGenre, std::unique_ptr<THttpSaisie> ASaisie) {
  if (!ASaisie) return;
  FListeSaisies.push_back(std::move(ASaisie));
  FDictionnaireSaisies[AGenre] = FListeSaisies.back().get();
}

void TServiceZadadAva::DefinirProxies() {
  RecenserProxyToutGarde<IServiceZadadAva>(this, MasqueClientsPlanning, FGarde);
}

void TServiceZadadAva::DecoderEntete(const TJSON* AEntete, TParametresHttpSaisie& AParametres) {
  const TJSON* signature = TJSONUtilitaire::GetObjet(AEntete, "_Signature_");
  if (!signature) Critique(ServiceZadadAva_RS_SignatureNonTrouvee);
  const TJSON* infos = TJSONUtilitaire::GetObjet(AEntete, "InfosSaisie");
  if (!infos) Critique(ServiceZadadAva_RS_InfosSaisieNonTrouvees);
  if (const TJSON* cryptage = TJSONUtilitaire::GetObjet(infos, "Cryptage"))
    AParametres.FCryptageXml = std::make_unique<TCryptageXml>(cryptage, true);
  FXmlDonnee->SetCryptage(AParametres.FCryptageXml.get());
  if (!TJSONUtilitaire::GetEnumeration(infos, "Saisie", DernierHttpSaisieClientLeger, AParametres.FGenreSaisie))
    Critique(ServiceZadadAva_RS_TypeSaisieNonRenseigne);
  if (!TJSONUtilitaire::GetEnumeration(infos, "Espace", DernierHttpEspace, AParametres.GenreEspace))
    Critique(ServiceZadadAva_RS_EspaceNonRenseigne);
  TDateTime date{};
  if (TJSONUtilitaire::GetDateTime(infos, "DateServeurHttp", true, date)) AParametres.DateSaisieServeurHttp = date;
  if (!FXmlDonnee->GetNumeroEtGenreJSON(TJSONUtilitaire::GetObjet(infos, "Utilisateur"), AParametres.NumeroUtilisateur,
                                        AParametres.GenreUtilisateur))
    Critique(ServiceZadadAva_RS_UtilisateurIncorrect);
  if (AParametres.GenreUtilisateur != THttpRessourceInternet::GenreRessourceInternetDEspace(AParametres.GenreEspace))
    Critique(ServiceZadadAva_RS_GenreUtilisateurIncorrect);
  TJSONUtilitaire::GetEnumeration(signature, "Onglet", DernierHttpOngletInternet, AParametres.Onglet);
  TJSONUtilitaire::GetEnumeration(signature, "SousOnglet", DernierHttpOngletInternet, AParametres.SousOnglet);
  if (const TJSON* recherche = TJSONUtilitaire::GetObjet(signature, "Recherche")) {
    FXmlDonnee->GetNumeroEtGenreJSON(recherche, AParametres.NumeroRecherche, AParametres.GenreRecherche);
    TJSONUtilitaire::GetEnumeration(signature, "GenreAffichageVesk", DernierHttpAffichageVesk,
                                    AParametres.GenreAffichageVesk);
  }
  VerifierUtilisateur(AParametres);
}

void TServiceZadadAva::VerifierUtilisateur(const TParametresHttpSaisie& AParametres) {
  const int32_t genre = GenreUtilisateurDeRessource(AParametres.GenreUtilisateur);
  if (genre < 0) Critique(ServiceZadadAva_RS_GenreUtilisateurNonReconnu);
  if (AParametres.NumeroUtilisateur == 0) Critique(ServiceZadadAva_RS_IdentUtilisateurNonTrouve);
  if (genre != kGenreUtilisateurAdministratif) return;
  TRef<IGestionUtilisateurConnecte> gestion = GetGestionUtilisateurConnecte();
  if (!gestion) return;
  // The entry runs under the user-base user of the copy; without one, under nobody (no rights).
  TypeContexteUtilisateurConnecte contexte;
  contexte.Statut = NonAutorise;
  TXiCopieUtilisateur* copies = BaseZK()->XiCopieUtilisateur;
  if (copies && copies->ArticleExiste(AParametres.NumeroUtilisateur) && FSource) {
    const uint32_t original = copies->Contenu(AParametres.NumeroUtilisateur)->NoOriginal;
    TypeUtilisateurConnexion utilisateur;
    if (original != 0 && FSource->LireUtilisateur(original, utilisateur)) {
      contexte.IdentUtilisateur = utilisateur.Ident;
      contexte.Statut = FSource->StatutAutorise(original);
    }
  }
  gestion->SetContexte(contexte);
}

TRef<IResultat> TServiceZadadAva::TraiterSaisiesNet(const std::string& AXMSaisies,
                                                    TDictionnaireFlux* ADictionnaireFlux) {
  TXmlUtilitaireDonnee document(AXMSaisies);
  TNoeudXml racine;
  document.GetRacine(racine);
  const TJSONPtr entete = TXmlUtilitaireProduit::GetJSON(racine, "D");
  TParametresHttpSaisie parametres(entete.get());
  parametres.NoeudParametres = racine;
  parametres.DictionnaireFlux = ADictionnaireFlux;
  {
    TRestaurationSaisie restauration(GetGestionUtilisateurConnecte(), *FXmlDonnee);
    try {
      DecoderEntete(entete.get(), parametres);
      const auto saisie = FDictionnaireSaisies.find(parametres.FGenreSaisie);
      if (saisie == FDictionnaireSaisies.end()) Critique(ServiceZadadAva_RS_TypeSaisieNonConnu);
      EnTransaction([&] { saisie->second->Executer(parametres); });
    } catch (const Exception& e) {
      TJSON* rapport = parametres.JSONRapport();
      TJSONUtilitaire::SetBoolean(rapport, "Erreur_Saisie", true);
      const int32_t niveau = NiveauErreur(e);
      if (niveau >= 0)
        TJSONUtilitaire::AjouterObjet(rapport, "Erreur_Critique", TJSONUtilitaire::CreerObjet(niveau, e.Message()));
    }
  }
  return TRef<IResultat>(CreerRef<TResultatSaisieHttp>(
      parametres.JSONRapport()->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)));
}

}  // namespace korvo
