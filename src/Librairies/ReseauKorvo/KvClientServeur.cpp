#include "Librairies/ReseauKorvo/KvClientServeur.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/ContexteTls.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using plateforme::TBoucleEvenements;

KORVO_RS(KvClientServeur, AdresseSourceInvalide, "L'adresse locale \"%s\" n'est pas une adresse IPv4");
KORVO_RS(KvClientServeur, AucuneVerification,
         "Aucune empreinte ni autorité de certification n'est donnée pour vérifier le serveur %s");

// The connection attempt: the handlers find its owner only while the attempt is current.
struct TKvClientServeur::TImpl {
  explicit TImpl(asio::io_context& contexte) : Resolveur(contexte), Socket(contexte), Delai(contexte) {}
  TKvClientServeur* Proprietaire = nullptr;
  tcp::resolver Resolveur;
  tcp::socket Socket;
  asio::steady_timer Delai;
};

TKvClientServeur::TKvClientServeur(bool libererAZero)
    : TObjetInterfacable(libererAZero),
      FOrdres(
          SO_VersClient,
          [this](uint32_t, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
            return Envoyer(entete, corps);
          },
          [this](uint32_t, const std::string& detail, bool fermer) {
            JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                              "Échange de données invalide avec le serveur " + FParametres.Hote, detail);
            if (fermer && FLien) FLien->Fermer(FL_MauvaisFormat, false, 0, detail);
          }) {
  FParametres.Identification.Version = VersionProduit();
  // A received order may answer through its link.
  FOrdres.SetInterlocuteurDe([this](uint32_t) {
    TRef<IInterlocuteur> interlocuteur;
    TGestionnaireInterlocuteurs::ObtenirInterlocuteur(kInterlocuteurReponse, this, false, interlocuteur, 0);
    return interlocuteur;
  });
}

TKvClientServeur::~TKvClientServeur() { Fermer(); }

bool TKvClientServeur::EstActif() const { return FConnexionEnCours || (FLien && !FLien->EstFerme()); }

void TKvClientServeur::Activer(TContexteActivation& contexte) {
  plateforme::VerifierThreadPrincipal();
  if (contexte.FProtocoles == 0) contexte.FProtocoles = kProtocoleTcp;
  const bool rechercheLancee = (contexte.FProtocoles & kProtocoleUdp) && !FRecherche.EstActif();
  if (contexte.FProtocoles & kProtocoleUdp) FRecherche.Activer();
  try {
    if (contexte.FProtocoles & kProtocoleTcp) ActiverTcp();
  } catch (...) {
    if (rechercheLancee) FRecherche.Desactiver();
    throw;
  }
}

void TKvClientServeur::ActiverTcp() {
  if (EstActif()) return;
  std::optional<asio::ip::address_v4> source;
  if (!FParametres.AdresseSource.empty()) {
    error_code e;
    const auto a = asio::ip::make_address_v4(FParametres.AdresseSource, e);
    if (e) throw EErreurTls(Format(KvClientServeur_RS_AdresseSourceInvalide, {FParametres.AdresseSource}));
    source = a;
  }
  error_code erreur;
  const auto adresse = asio::ip::make_address(FParametres.Hote, erreur);
  const bool enClair = FParametres.EnClairSurBoucleLocale && !erreur && adresse.is_loopback();
  FTls.reset();
  if (!enClair) {
    if (FParametres.EmpreinteServeur)
      FTls = TContexteTls::ClientEpingle(*FParametres.EmpreinteServeur);
    else if (!FParametres.FichierAutorite.empty())
      FTls = TContexteTls::ClientAutorite(FParametres.FichierAutorite);
    else
      throw EErreurTls(Format(KvClientServeur_RS_AucuneVerification, {FParametres.Hote}));
  }
  FPresentation.reset();
  FReponseIdentification.reset();
  FReponseLogin.reset();
  if (FParametres.Identification.NomMachine.empty()) {
    try {
      FParametres.Identification.NomMachine = GetNomDnsMachine();
    } catch (const Exception&) {
      // The server then knows the machine by its address.
      JournaliserExceptionCourante("Reseau", "Nom du poste pour l'identification", TGraviteEchec::Avertissement);
    }
  }
  FPret = false;
  FVersionRefusee = false;
  FConnexionEnCours = true;
  FImpl = std::make_shared<TImpl>(TBoucleEvenements::Principale().Contexte());
  FImpl->Proprietaire = this;
  std::shared_ptr<TImpl> impl = FImpl;
  impl->Delai.expires_after(FParametres.DelaiConnexion);
  impl->Delai.async_wait([impl](const error_code& e) {
    if (e || !impl->Proprietaire) return;
    TKvClientServeur* soi = impl->Proprietaire;
    if (soi->FConnexionEnCours) {
      soi->SurEchecConnexion(ETIMEDOUT);
    } else if (soi->FLien && !soi->FLien->EstSecurise()) {
      soi->FLien->Fermer(FL_Delai, false, ETIMEDOUT, "délai de sécurisation dépassé");
    }
  });
  // The end of the connection attempt.
  auto suite = [impl](const error_code& e) {
    if (!impl->Proprietaire) return;
    if (e) {
      impl->Proprietaire->SurEchecConnexion(e.value());
      return;
    }
    error_code ignoree;
    impl->Proprietaire->SurConnecte(impl->Socket.release(ignoree));
  };
  // Connects to one endpoint (from the local address when one is given).
  auto connecter = [impl, source, suite](const tcp::endpoint& point) {
    error_code e;
    impl->Socket.open(point.protocol(), e);
    if (!e && source) impl->Socket.bind(tcp::endpoint(*source, 0), e);
    if (e) {
      suite(e);
      return;
    }
    impl->Socket.async_connect(point, suite);
  };
  // A numeric address and port need no resolver (which answers from a thread of its own).
  int32_t numeroPort = 0;
  if (!erreur && VerifierPortTcpUdp(FParametres.Port, TypeDefinitionProtocole::TCP, numeroPort) != VP_Invalide &&
      numeroPort > 0) {
    const tcp::endpoint point(adresse, static_cast<uint16_t>(numeroPort));
    asio::post(impl->Socket.get_executor(), [impl, connecter, point] {
      if (impl->Proprietaire) connecter(point);
    });
    return;
  }
  impl->Resolveur.async_resolve(
      FParametres.Hote, FParametres.Port,
      [impl, source, connecter, suite](const error_code& e, const tcp::resolver::results_type& points) {
        if (!impl->Proprietaire) return;
        if (e) {
          impl->Proprietaire->SurEchecConnexion(e.value());
          return;
        }
        // Every endpoint in turn; from a given local address, the first IPv4 one.
        if (!source) {
          asio::async_connect(impl->Socket, points, [suite](const error_code& e2, const tcp::endpoint&) { suite(e2); });
          return;
        }
        for (const auto& point : points)
          if (point.endpoint().address().is_v4()) {
            connecter(point.endpoint());
            return;
          }
        suite(asio::error::address_family_not_supported);
      });
}

void TKvClientServeur::SurEchecConnexion(int32_t code) {
  FConnexionEnCours = false;
  if (FImpl) FImpl->Proprietaire = nullptr;
  Signaler(TEvenementErreurSocketTCP{this, GES_Connexion, code});
}

void TKvClientServeur::SurConnecte(int descripteur) {
  FConnexionEnCours = false;
  TLienTcp::TRappels rappels;
  std::weak_ptr<TImpl> tentative = FImpl;
  rappels.SurTrame = [this, tentative](std::span<const uint8_t> charge) {
    auto impl = tentative.lock();
    return impl && impl->Proprietaire == this && SurTrame(charge);
  };
  rappels.SurFin = [this, tentative](TypeFinLien fin, int32_t code, const std::string& detail) {
    auto impl = tentative.lock();
    if (impl && impl->Proprietaire == this) SurFin(fin, code, detail);
  };
  FLien = TLienTcp::Creer(descripteur, FTls, false, std::move(rappels), FTls ? FParametres.Hote : std::string());
  FLien->SetTailleMaxTrame(FParametres.TailleMaxTrame);
  FLien->SetTailleMaxFile(FParametres.TailleMaxFileSortie);
  FLien->SetSeuilCompression(FParametres.SeuilCompressionTrame);
  FLien->SetDebitLecture(FDebitLecture);
  // The TCP side up first, then the connection: a listener that follows both sees them in that order.
  InvocateurEvenement<TEvenementChangementActivationTcp>(FEvenements)->Invoquer({this, true});
  Signaler(TEvenementConnexionServeur{this});
  const auto intervalle =
      std::clamp(FParametres.DelaiMaintien / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
  FMinuterie = TBoucleEvenements::Principale().ProgrammerMinuterie(intervalle, [this] { Maintenir(); });
  FLien->Demarrer();
}

bool TKvClientServeur::SurTrame(std::span<const uint8_t> charge) {
  TypeEnteteEnregistrement entete;
  std::span<const uint8_t> corps;
  const auto mauvaisFormat = [this] {
    FLien->Fermer(FL_MauvaisFormat, false, 0, "enregistrement illisible");
    return false;
  };
  if (!LireEnregistrement(charge, entete, corps)) return mauvaisFormat();
  switch (entete.NumeroOrdre) {
    case OT_Presentation: {
      TypeOrdrePresentation presentation;
      if (!LirePresentation(corps, presentation)) return mauvaisFormat();
      if (presentation.Protocole != kVersionProtocole || !AccepterVersionServeur(presentation.VersionServeur)) {
        FVersionRefusee = true;
        Signaler(TEvenementVersionServeurIncompatible{this, presentation.VersionServeur, presentation.Protocole});
        FLien->Fermer(FL_Fermeture);
        return false;
      }
      FPresentation = presentation;
      FLien->Envoyer(EcrireEnregistrement({OT_Identification, GEN_Requete, ++FDerniereRequete, 0},
                                          EcrireIdentification(FParametres.Identification)));
      return true;
    }
    case OT_Identification: {
      TypeReponseIdentification reponse;
      if (entete.Genre != GEN_Reponse || !FPresentation || !LireReponseIdentification(corps, reponse))
        return mauvaisFormat();
      FReponseIdentification = reponse;
      Signaler(TEvenementReponseIdentification{this, FPresentation->IdentConnexion, reponse.Code});
      return FLien && !FLien->EstFerme();
    }
    case OT_Login: {
      TypeReponseLogin reponse;
      if (entete.Genre != GEN_Reponse || !FPret || !LireReponseLogin(corps, reponse)) return mauvaisFormat();
      FReponseLogin = reponse;
      Signaler(TEvenementReponseLogin{this, GetIdentConnexionDirecte(), reponse.Code, FModeLogin});
      return FLien && !FLien->EstFerme();
    }
    case OT_Delogin: {
      if (entete.Genre != GEN_Reponse || !FPret) return mauvaisFormat();
      FReponseLogin.reset();
      Signaler(TEvenementAnnulationLogin{this, GetIdentConnexionDirecte()});
      return FLien && !FLien->EstFerme();
    }
    case OT_CommunicationPrete: {
      TypeOrdreCommunicationPrete pret;
      if (!LireCommunicationPrete(corps, pret) || !FPresentation) return mauvaisFormat();
      FPret = true;
      Signaler(TEvenementCommunicationTcpPrete{this, pret.IdentConnexion});
      return FLien && !FLien->EstFerme();
    }
    case OT_Deconnexion: {
      TypeOrdreDeconnexion deconnexion;
      if (!LireDeconnexion(corps, deconnexion)) return mauvaisFormat();
      Signaler(TEvenementDeconnexionApplicatif{this, deconnexion.Motif, deconnexion.Jours});
      if (FLien) FLien->Fermer(FL_Fermeture);
      return false;
    }
    case OT_Maintien:
      return true;
    default:
      if (!FPret) return mauvaisFormat();
      if (FSurEnregistrement)
        FSurEnregistrement(entete, corps);
      else if (entete.NumeroOrdre == OT_Ordre)
        FOrdres.Recevoir(0, entete, corps);
      else
        return mauvaisFormat();
      return FLien && !FLien->EstFerme();
  }
}

void TKvClientServeur::SurFin(TypeFinLien fin, int32_t code, const std::string& detail) {
  if (FMinuterie) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  FMinuterie = 0;
  const bool etaitSecurise = FLien && FLien->EstSecurise();
  FLien.reset();
  FPret = false;
  FReponseLogin.reset();
  if (FImpl) FImpl->Proprietaire = nullptr;
  FOrdres.ConnexionFermee(0);
  switch (fin) {
    case FL_MauvaisFormat:
      Signaler(TEvenementMauvaisFormatEchangeDonnees{this});
      break;
    case FL_ErreurTls:
      JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                        "Connexion au serveur " + FParametres.Hote + " refusée : échec de la sécurisation", detail);
      Signaler(TEvenementErreurSocketTCP{this, GES_Securite, code});
      break;
    case FL_ErreurSocket:
      Signaler(TEvenementErreurSocketTCP{this, GES_Lecture, code});
      break;
    case FL_FileSaturee:
      Signaler(TEvenementErreurSocketTCP{this, GES_Ecriture, code});
      break;
    case FL_Delai:
      Signaler(TEvenementErreurSocketTCP{this, etaitSecurise ? GES_Lecture : GES_Securite, code});
      break;
    default:
      break;
  }
  Signaler(TEvenementDeconnexionServeur{this});
  InvocateurEvenement<TEvenementChangementActivationTcp>(FEvenements)->Invoquer({this, false});
}

void TKvClientServeur::Maintenir() {
  if (!FLien || !FLien->EstSecurise() || FLien->EstFerme()) return;
  if (TLienTcp::THorloge::now() - FLien->DernierEnvoi() >= FParametres.DelaiMaintien && FLien->OctetsEnFile() == 0)
    FLien->Envoyer(EcrireEnregistrement({OT_Maintien, GEN_Commande, 0, 0}, {}));
}

bool TKvClientServeur::Login(TypeModeLogin mode, const TypePaireCredentiels& paire1,
                             const TypePaireCredentiels& paire2) {
  if (!FPret || !FLien || FLien->EstFerme()) return false;
  FModeLogin = mode;
  TypeOrdreLogin ordre;
  ordre.Mode = mode;
  ordre.Paire1 = paire1;
  ordre.Paire2 = paire2;
  FLien->Envoyer(EcrireEnregistrement({OT_Login, GEN_Requete, ++FDerniereRequete, 0}, EcrireLogin(ordre)));
  return true;
}

bool TKvClientServeur::Delogin() {
  if (!FPret || !FLien || FLien->EstFerme()) return false;
  FLien->Envoyer(EcrireEnregistrement({OT_Delogin, GEN_Requete, ++FDerniereRequete, 0}, {}));
  return true;
}

bool TKvClientServeur::Envoyer(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
  if (!FLien || FLien->EstFerme()) return false;
  FLien->EnvoyerEnregistrement(entete, corps);
  return true;
}

bool TKvClientServeur::EnvoyerOctets(std::span<const uint8_t> octets) {
  if (!FLien || FLien->EstFerme()) return false;
  FLien->EnvoyerOctets(octets);
  return true;
}

void TKvClientServeur::SetDebitLecture(size_t octetsParSeconde) {
  FDebitLecture = octetsParSeconde;
  if (FLien) FLien->SetDebitLecture(octetsParSeconde);
}

void TKvClientServeur::Desactiver(TContexteDesactivation& contexte) {
  plateforme::VerifierThreadPrincipal();
  if (contexte.FProtocoles == 0) contexte.FProtocoles = kProtocoleUdp | kProtocoleTcp;
  if (contexte.FProtocoles & kProtocoleUdp) FRecherche.Desactiver();
  if (contexte.FProtocoles & kProtocoleTcp) DesactiverTcp();
}

void TKvClientServeur::DesactiverTcp() {
  if (FConnexionEnCours) {
    FConnexionEnCours = false;
    if (FImpl) FImpl->Proprietaire = nullptr;
    error_code ignoree;
    FImpl->Socket.close(ignoree);
    return;
  }
  if (FLien) FLien->Fermer(FL_Fermeture);
}

void TKvClientServeur::Fermer() {
  if (FMinuterie && plateforme::EstThreadPrincipal()) TBoucleEvenements::Principale().AnnulerMinuterie(FMinuterie);
  FMinuterie = 0;
  if (FImpl) {
    FImpl->Proprietaire = nullptr;
    error_code ignoree;
    FImpl->Resolveur.cancel();
    FImpl->Socket.close(ignoree);
    FImpl->Delai.cancel();
  }
  if (FLien) FLien->Fermer();
  FLien.reset();
}

}  // namespace korvo
