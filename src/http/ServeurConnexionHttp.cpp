#include "http/ServeurConnexionHttp.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "http/AiguilleurHttp.h"
#include "http/EchangeConnexionHttp.h"
#include "http/EvenementConnexion.h"
#include "http/FluxOctetsPartages.h"
#include "http/GestionnaireCompresseursHttp.h"
#include "http/GestionnaireJournauxHttp.h"
#include "http/MIME.h"
#include "http/TraitementRequeteHttp.h"
#include "http/Type_GenreRequeteHttp.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

// A Content-Length as the size check reads it: absent is 0; false when it is not a decimal number of at most 31 bits
// (such a request is refused, so that the limit cannot be dodged).
bool LireLongueurContenu(const std::string& aTexte, int64_t& aLongueur) {
  aLongueur = 0;
  if (aTexte.empty()) return true;
  for (const char c : aTexte) {
    if (c < '0' || c > '9') return false;
    aLongueur = aLongueur * 10 + (c - '0');
    if (aLongueur > INT32_MAX) return false;
  }
  return true;
}

}  // namespace

TServeurConnexionHttp::TServeurConnexionHttp(const std::string& APrefixeUrl, std::shared_ptr<TContexteTls> AContexteTls,
                                             TCustomTraceur* ATraceur, bool AActiverService,
                                             TAiguilleurHttp* AAiguilleur,
                                             TGestionnaireCompresseursHttp* AGestionnaireCompresseurs,
                                             TGestionnaireJournauxHttp* AGestionnaireJournaux)
    : TServeurHttp(APrefixeUrl, std::move(AContexteTls), ATraceur, AActiverService),
      FAiguilleur(AAiguilleur),
      FGestionnaireCompresseurs(AGestionnaireCompresseurs),
      FGestionnaireJournaux(AGestionnaireJournaux) {
  RemplirTypesCompressibles();
}

TServeurConnexionHttp::TServeurConnexionHttp(const std::string& APrefixeUrl, const std::string& ANomServeur,
                                             bool AActiverService, std::shared_ptr<TContexteTls> AContexteTls,
                                             TAiguilleurHttp* AAiguilleur,
                                             TGestionnaireCompresseursHttp* AGestionnaireCompresseurs,
                                             TGestionnaireJournauxHttp* AGestionnaireJournaux)
    : TServeurHttp(APrefixeUrl, ANomServeur, TServicesApplication::TypeGenreService::S_OnIdle,
                   TServicesApplication::TypePriorite::PS_1, AActiverService, nullptr, std::move(AContexteTls)),
      FAiguilleur(AAiguilleur),
      FGestionnaireCompresseurs(AGestionnaireCompresseurs),
      FGestionnaireJournaux(AGestionnaireJournaux) {
  RemplirTypesCompressibles();
}

void TServeurConnexionHttp::RemplirTypesCompressibles() {
  FTypesCompressibles = {TTypesMIME::C_ApplicationMsWord(),
                         TTypesMIME::C_ApplicationMsExcel(),
                         TTypesMIME::C_ApplicationMsPowerPoint(),
                         TTypesMIME::C_ApplicationJavascript(),
                         TTypesMIME::C_ApplicationJSON(),
                         "application/xhtml+xml",
                         TTypesMIME::C_ImageBmp(),
                         TTypesMIME::C_ImagePng(),
                         TTypesMIME::C_ImageXIcon(),
                         TTypesMIME::C_ImageGif(),
                         TTypesMIME::C_ImageTiff(),
                         TTypesMIME::C_TexteCss(),
                         TTypesMIME::C_TexteHtml(),
                         TTypesMIME::C_TextePlain()};
}

bool TServeurConnexionHttp::JournauxActifs() const {
  return FGestionnaireJournaux && FGestionnaireJournaux->UnJournalActif();
}

TEchangeServeurHttp* TServeurConnexionHttp::CreerEchange() {
  TEchangeServeurHttp* echange = Creer<TEchangeConnexionHttp>(RacineServeur).release();
  echange->SetEnteteReponse(EnteteReponseServer, NomServeur());
  return echange;
}

void TServeurConnexionHttp::VerifierEntetes(TEchangeServeurHttp* aEchange) {
  plateforme::VerifierThreadPrincipal();
  auto* echange = static_cast<TEchangeConnexionHttp*>(aEchange);
  IConnexionHttp* connexion = echange;
  try {
    if (!FAiguilleur) throw Exception(ServeurConnexionHttp_RS_AiguilleurNonAssigne);
    const sockaddr *locale = nullptr, *distante = nullptr;
    socklen_t longueurLocale = 0, longueurDistante = 0;
    AdressesAppelCourant(locale, longueurLocale, distante, longueurDistante);
    if (locale && distante) echange->SetAdresses(locale, longueurLocale, distante, longueurDistante);
    echange->DecoderRequete(true);
    if (JournauxActifs())
      FGestionnaireJournaux->EnregistrerPuisLibererEvenement(std::make_unique<TReceptionEnteteRequeteHttp>(connexion));

    if (EgalesSansCasseAscii(connexion->GetEntete(EnteteConnection), "close")) connexion->SetConnection("close");
    connexion->SetTypeContenu(TTypesMIME::C_TexteHtml());
    connexion->SetCharset("utf-8");
    echange->SetEnteteReponse(EntetePragma, "no-cache");
    echange->SetEnteteReponse(EnteteCacheControl, "no-cache");

    if (!RacineServeur.empty() && connexion->GetUrl().empty()) {
      // The bare root: sent on to the same URL with "/", without body and without journal entry.
      TypeUrlDecomposee url = echange->GetUrlDecomposee();
      url.ParamUrl += "/";
      connexion->RedirigerDefinitivement(url.GetUrlComplete());
      return;
    }

    if (connexion->GetVerbe() == TypeVerbeHttp::POST) {
      TTraitementRequeteHttp* traitement = nullptr;
      if (FAiguilleur->TrouverTraitement(GRH_Post, connexion->GetUrl(), traitement)) {
        int64_t longueur = 0;
        const bool lisible = LireLongueurContenu(connexion->GetEntete(EnteteContentLength), longueur);
        const int64_t limite = traitement->TailleMaxContenuReception();
        if (lisible && traitement->VerifierPost(connexion) && longueur <= limite) {
          // The listener reads no more than that, whatever the body's framing.
          LimiterCorpsAppelCourant(limite < 0 ? 0 : static_cast<uint64_t>(limite));
        } else {
          // A handler that answered its own refusal (401 with its challenge, 415) keeps it; otherwise 403.
          if (connexion->GetStatut() < 400) connexion->RepondreInterdit();
          FinaliserReponse(echange, true);
        }
      } else {
        connexion->RepondreNonTrouve();
        FinaliserReponse(echange, true);
      }
    }
  } catch (const std::exception& e) {
    const auto* exception = dynamic_cast<const Exception*>(&e);
    const std::string message = exception ? exception->Message() : std::string(e.what());
    if (TSuiviConnexionHttp* suivi = connexion->GetSuivi()) suivi->MessageException = message;
    echange->RepondreErreurInterne(message);
  }
  if (JournauxActifs() && echange->GetStatutReponse() != 0)
    FGestionnaireJournaux->EnregistrerPuisLibererEvenement(std::make_unique<TEnvoiReponseHttp>(connexion));
}

void TServeurConnexionHttp::TraiterRequete(TEchangeServeurHttp* aEchange) {
  plateforme::VerifierThreadPrincipal();
  auto* echange = static_cast<TEchangeConnexionHttp*>(aEchange);
  IConnexionHttp* connexion = echange;
  try {
    connexion->SetStatutEtRaison(200, "OK");
    const TypeVerbeHttp verbe = connexion->GetVerbe();
    if (verbe != TypeVerbeHttp::GET && verbe != TypeVerbeHttp::HEAD && verbe != TypeVerbeHttp::POST) {
      static constexpr std::string_view kNonImplemente = "501 Unimplemented";
      connexion->SetStatutEtRaison(501, std::string(kNonImplemente));
      echange->SetContenu(std::string(kNonImplemente), TTypesMIME::C_TextePlain());
    } else {
      if (verbe == TypeVerbeHttp::POST && !connexion->GetReponseDifferee() && JournauxActifs())
        FGestionnaireJournaux->EnregistrerPuisLibererEvenement(
            std::make_unique<TReceptionDonneesRequeteHttp>(connexion));
      if (!FAiguilleur) throw Exception(ServeurConnexionHttp_RS_AiguilleurNonAssigne);
      const TypeGenreRequeteHttp genre = verbe == TypeVerbeHttp::POST ? GRH_Post : GRH_Get;
      TTraitementRequeteHttp* traitement = nullptr;
      if (FAiguilleur->TrouverTraitement(genre, connexion->GetUrl(), traitement)) {
        traitement->VerifierEtComposerReponse(connexion);
        if (connexion->GetReponseDifferee() && connexion->GetStatut() != 200) connexion->SetReponseDifferee(false);
        // Called again later: no body and no journal entry yet.
        if (connexion->GetReponseDifferee()) return;
      } else {
        connexion->RepondreNonTrouve();
      }
      FinaliserReponse(echange, verbe != TypeVerbeHttp::HEAD);
    }
  } catch (const std::exception& e) {
    const auto* exception = dynamic_cast<const Exception*>(&e);
    const std::string message = exception ? exception->Message() : std::string(e.what());
    if (TSuiviConnexionHttp* suivi = connexion->GetSuivi()) suivi->MessageException = message;
    echange->RepondreErreurInterne(message);
    echange->SetDiffere(false);
  }
  if (JournauxActifs())
    FGestionnaireJournaux->EnregistrerPuisLibererEvenement(std::make_unique<TEnvoiReponseHttp>(connexion));
}

void TServeurConnexionHttp::FinaliserReponse(TEchangeConnexionHttp* aEchange, bool aAvecCorps) {
  IConnexionHttp* connexion = aEchange;
  TStream* contenu = connexion->GetFluxContenu();
  const std::string& texte = aEchange->TexteReponse();
  if (!contenu) {
    if (texte.empty()) return;  // status and headers only
    connexion->SetCharset("utf-8");
  }
  const int64_t taille = contenu ? contenu->GetSize() : static_cast<int64_t>(texte.size());
  TRef<ICompresseurHttp> compresseur;
  std::string nomFormat;
  if (FGestionnaireCompresseurs) {
    const bool actif = FGestionnaireCompresseurs->Actif();
    const TGardeSortie restaurer([this, actif] { FGestionnaireCompresseurs->SetActif(actif); });
    const std::string type = connexion->GetTypeContenu();
    if (!type.empty()) {
      bool compressible = false;
      for (const std::string& t : FTypesCompressibles) compressible = compressible || EgalesSansCasseAscii(t, type);
      if (!compressible) FGestionnaireCompresseurs->SetActif(false);
    }
    if (!FGestionnaireCompresseurs->ChoisirCompresseur(*connexion, taille == 0, compresseur, nomFormat)) {
      connexion->RepondreNonAcceptable();
      return;
    }
  }
  // Without body (HEAD) the exchange keeps the bytes for the length it announces but never sends them.
  (void)aAvecCorps;
  const std::string type = aEchange->GetEnteteReponse(EnteteContentType);
  if (!contenu && !compresseur) {
    aEchange->PlacerTexteDansCorps(type);  // moved, not copied: an answer can be tens of megabytes
    return;
  }
  if (!contenu) {
    // A text made for this reply (a page with its nonce and token, say) seldom comes twice: compressed straight into
    // the body, not kept.
    std::string corps;
    compresseur->CompresserVers(texte, corps);
    aEchange->SetContenu(std::move(corps), type);
    aEchange->SetEnteteReponse(EnteteContentEncoding, nomFormat);
    return;
  }
  const TMemoryStream* memoire = contenu->CommeMemoire();
  if (compresseur) {
    const std::vector<uint8_t>* sortie = nullptr;
    auto* partages = memoire ? dynamic_cast<TFluxOctetsPartages*>(contenu) : nullptr;
    if (const std::shared_ptr<const std::vector<uint8_t>> source = partages ? partages->Partages() : nullptr) {
      // Bytes a cache shares unchanged: the compressed body is found by their identity.
      sortie = &FGestionnaireCompresseurs->Compresser(*compresseur, source);
    } else if (memoire) {
      // Read in place: a body the cache holds is not copied at all.
      sortie = &FGestionnaireCompresseurs->Compresser(
          *compresseur, std::span<const uint8_t>(memoire->Memory(), static_cast<size_t>(taille)));
    }
    if (sortie) {
      // Copied once, into the reply.
      aEchange->SetContenu(std::string(sortie->begin(), sortie->end()), type);
    } else {
      std::vector<uint8_t> octets(static_cast<size_t>(taille));
      contenu->SetPosition(0);
      contenu->ReadBuffer(octets.data(), taille);
      aEchange->SetContenu(FGestionnaireCompresseurs->Compresser(*compresseur, std::move(octets)), type);
    }
    aEchange->SetEnteteReponse(EnteteContentEncoding, nomFormat);
    return;
  }
  std::string corps;
  if (memoire) {
    if (taille > 0) corps.assign(reinterpret_cast<const char*>(memoire->Memory()), static_cast<size_t>(taille));
  } else {
    corps.resize(static_cast<size_t>(taille));
    contenu->SetPosition(0);
    contenu->ReadBuffer(corps.data(), taille);
  }
  aEchange->SetContenu(std::move(corps), type);
}

}  // namespace korvo
