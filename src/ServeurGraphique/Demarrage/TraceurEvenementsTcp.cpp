#include "ServeurGraphique/Demarrage/TraceurEvenementsTcp.h"

#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "bases/I_Serveur.h"
#include "http/JournalHttpCommun.h"
#include "http/ListeFournisseurLogStatistiques.h"

namespace korvo {

// The journal with its entry writing open to the tracer (written also when inactive).
class TJournalEvenementsTcp : public TJournalHttpPeriodiqueSimpleStats {
  KORVO_CLASSE(TJournalEvenementsTcp, TJournalHttpPeriodiqueSimpleStats)
 public:
  explicit TJournalEvenementsTcp(const std::string& chemin)
      : TJournalHttpPeriodiqueSimpleStats("EvenementsTcp", true, 0, false, true, true, chemin) {}
  void EcrireToujours(const std::string& texte) { EcrireEntree(texte); }
};

namespace {

constexpr bool EstRefus(uint8_t code) { return code >= 1 && code <= 9; }

template <class E, class F>
void Abonner(IServeur& serveur, const void* identite, F&& gestionnaire) {
  InvocateurEvenement<E>(serveur.GetGestionnaireEvenements())
      ->Ajouter(TMethode<TGestionnaireEvenement<E>>(identite, std::forward<F>(gestionnaire)));
}

template <class E>
void Desabonner(IServeur& serveur, const void* identite) {
  InvocateurEvenement<E>(serveur.GetGestionnaireEvenements())
      ->Enlever(TMethode<TGestionnaireEvenement<E>>(identite, nullptr));
}

}  // namespace

TTraceurEvenementsTcp::TTraceurEvenementsTcp(IServeur* serveur, const std::string& chemin,
                                             IListeFournisseurLogStatistiques* statistiques)
    : TObjetInterfacable(true),
      FServeur(serveur),
      FStatistiques(statistiques),
      FJournal(CreerRef<TJournalEvenementsTcp>(chemin)) {
  FJournal->SetActif(true);
  if (FStatistiques) FStatistiques->Ajouter(static_cast<IFournisseurLogStatistiques*>(FJournal.get()));
  if (!FServeur) return;
  Abonner<TEvenementChangementsClientsConnectes>(
      *FServeur, this, [this](const TEvenementChangementsClientsConnectes& e) {
        if (!EstActif()) return;
        switch (e.AChangement) {
          case GCCC_Initialisation:
            Tracer(LireChaine(TraceurEvenementsTcp_RS_Initialisation), {});
            break;
          case GCCC_Finalisation:
            Tracer(LireChaine(TraceurEvenementsTcp_RS_Finalisation), {});
            break;
          case GCCC_Creation:
          case GCCC_Suppression: {
            const std::string format = LireChaine(e.AChangement == GCCC_Creation ? TraceurEvenementsTcp_RS_Creation
                                                                                 : TraceurEvenementsTcp_RS_Suppression);
            const int64_t nombre = NombreConnexions();
            for (const TypeInfosConnexion& infos : e.AInfosConnexions) Tracer(format, {infos.IdentConnexion, nombre});
            break;
          }
          default:
            break;
        }
      });
  Abonner<TEvenementReponseIdentification>(*FServeur, this, [this](const TEvenementReponseIdentification& e) {
    if (!EstActif()) return;
    if (e.ACode == 0)
      Tracer(LireChaine(TraceurEvenementsTcp_RS_Identification), {Utilisateur(e.IdentConnexion), e.IdentConnexion});
    else if (EstRefus(e.ACode))
      Tracer(LireChaine(TraceurEvenementsTcp_RS_EchecIdentification),
             {e.IdentConnexion, TexteResultatIdentification(e.ACode)});
  });
  Abonner<TEvenementReponseAuthentification>(*FServeur, this, [this](const TEvenementReponseAuthentification& e) {
    if (!EstActif()) return;
    if (e.ACode == 0)
      Tracer(LireChaine(TraceurEvenementsTcp_RS_Authentification), {Utilisateur(e.IdentConnexion), e.IdentConnexion});
    else if (EstRefus(e.ACode))
      Tracer(LireChaine(TraceurEvenementsTcp_RS_EchecAuthentification), {e.IdentConnexion});
  });
  Abonner<TEvenementReponseLogin>(*FServeur, this, [this](const TEvenementReponseLogin& e) {
    if (!EstActif()) return;
    if (e.ACode == 0)
      Tracer(LireChaine(TraceurEvenementsTcp_RS_Login),
             {Utilisateur(e.IdentConnexion), e.IdentConnexion, TexteModeLogin(e.AMode)});
    else if (EstRefus(e.ACode))
      Tracer(LireChaine(TraceurEvenementsTcp_RS_EchecLogin), {e.IdentConnexion, TexteResultatLogin(e.ACode)});
  });
  Abonner<TEvenementAnnulationLogin>(*FServeur, this, [this](const TEvenementAnnulationLogin& e) {
    if (!EstActif()) return;
    Tracer(LireChaine(TraceurEvenementsTcp_RS_Delogin), {Utilisateur(e.IdentConnexion), e.IdentConnexion});
  });
}

TTraceurEvenementsTcp::~TTraceurEvenementsTcp() {
  if (FServeur) {
    Desabonner<TEvenementChangementsClientsConnectes>(*FServeur, this);
    Desabonner<TEvenementReponseIdentification>(*FServeur, this);
    Desabonner<TEvenementReponseAuthentification>(*FServeur, this);
    Desabonner<TEvenementReponseLogin>(*FServeur, this);
    Desabonner<TEvenementAnnulationLogin>(*FServeur, this);
  }
  if (FStatistiques) FStatistiques->Enlever(static_cast<IFournisseurLogStatistiques*>(FJournal.get()));
}

bool TTraceurEvenementsTcp::EstActif() { return FJournal->GetActif(); }

void TTraceurEvenementsTcp::Activer() { FJournal->SetActif(true); }

void TTraceurEvenementsTcp::Desactiver() { FJournal->SetActif(false); }

void TTraceurEvenementsTcp::Ecrire(std::string_view format, std::initializer_list<TArgFormat> arguments) {
  FJournal->EcrireToujours(Format(format, arguments));
}

void TTraceurEvenementsTcp::Tracer(std::string_view format, std::initializer_list<TArgFormat> arguments) {
  if (EstActif()) Ecrire(format, arguments);
}

std::string TTraceurEvenementsTcp::FichierCourant() { return FJournal->GetNomFichierCourant(); }

std::string TTraceurEvenementsTcp::Utilisateur(uint32_t identConnexion) {
  TypeClientIP client;
  if (!FServeur || !FServeur->LireClient(identConnexion, client)) return "???";
  return client.StrIdentiteClient;
}

int64_t TTraceurEvenementsTcp::NombreConnexions() {
  return FServeur ? static_cast<int64_t>(FServeur->ClientsTcp().size()) : 0;
}

}  // namespace korvo
