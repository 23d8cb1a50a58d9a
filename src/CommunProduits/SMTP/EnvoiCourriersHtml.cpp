#include "CommunProduits/SMTP/EnvoiCourriersHtml.h"

#include <time.h>

#include <cstdio>
#include <utility>

#include "CommunProduits/SMTP/StockageParametresSmtp.h"
#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "serialisation/Erreur.h"

namespace korvo {

void TResultatEnvoiCourriersHtml::CompterRejete(const std::vector<std::string>& ADestinataires) {
  ++FNombreRejetes;
  FDestinatairesRejetes.insert(ADestinataires.begin(), ADestinataires.end());
}

std::string TResultatEnvoiCourriersHtml::GetTexte() {
  const int32_t s = FNombreEnvoyes, r = FNombreRejetes, n = s + r;
  std::string texte;
  if (n == 0) return LireChaine(EnvoiCourriersHtml_RS_AucunEnvoye);
  if (r == 0) {
    texte = n == 1 ? LireChaine(EnvoiCourriersHtml_RS_UnEnvoye) : Format(EnvoiCourriersHtml_RS_TousEnvoyes, {n});
  } else if (s == 0) {
    texte = n == 1 ? LireChaine(EnvoiCourriersHtml_RS_UnNonEnvoye) : Format(EnvoiCourriersHtml_RS_AucunSurEnvoye, {n});
  } else {
    texte = s == 1 ? Format(EnvoiCourriersHtml_RS_UnSurEnvoye, {n})
                   : Format(EnvoiCourriersHtml_RS_PlusieursSurEnvoyes, {s, n});
    texte += "\r\n";
    texte += r == 1 ? Format(EnvoiCourriersHtml_RS_UnSurNonEnvoye, {n})
                    : Format(EnvoiCourriersHtml_RS_PlusieursSurNonEnvoyes, {r, n});
  }
  if (r > 0 && !FDestinatairesRejetes.empty()) {
    texte += "\r\n";
    if (FDestinatairesRejetes.size() == 1) {
      texte += Format(EnvoiCourriersHtml_RS_DestinataireConcerne, {*FDestinatairesRejetes.begin()});
    } else {
      texte += LireChaine(EnvoiCourriersHtml_RS_DestinatairesConcernes);
      for (const std::string& d : FDestinatairesRejetes) texte += "\r\n\t" + d;
    }
  }
  return texte;
}

TEnvoiCourriersHtml::TEnvoiCourriersHtml(std::string_view ANomGeneriqueProduit, std::string_view ANomProduitEtVersion)
    : FNomMailer(ANomProduitEtVersion) {
  const std::time_t t = MaintenantCourriers();
  std::tm tm{};
  ::localtime_r(&t, &tm);
  char partie[32];
  std::snprintf(partie, sizeof partie, "%.4d%.2d%.2d%.2d%.2d%.2d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  FPartieVariable = partie;
  std::string produit(ANomGeneriqueProduit);
  for (char& c : produit)
    if (c == ' ') c = '_';
  FSuffixeMessageId = "." + produit + "@" + GetNomDnsMachine();
}

TEnvoiCourriersHtml::~TEnvoiCourriersHtml() = default;

std::string TEnvoiCourriersHtml::SeparateurSuivant() const {
  return "NouvelleSection" + FPartieVariable + std::to_string(FCourriers.size());
}

void TEnvoiCourriersHtml::Preparer(TCourrierHtml& ACourrier) const {
  ACourrier.SetNomMailer(FNomMailer);
  ACourrier.SetIdentifiant(FPartieVariable + std::to_string(FCourriers.size()) + FSuffixeMessageId);
}

void TEnvoiCourriersHtml::Interrompre() {
  if (FClientSmtp) FClientSmtp->Interrompre();
}

void TEnvoiCourriersHtml::EnvoyerCourriers(TClientSmtp& AClient, const TypeParametresSmtp& AParametres,
                                           TResultatEnvoiCourriersHtml& AResultat) {
  for (const auto& courrier : FCourriers) {
    std::vector<std::string> destinataires;
    bool envoye = false;
    try {
      destinataires = courrier->AdressesDestinataires();
      const std::string texte = courrier->EntetesEtContenu(AParametres);
      AClient.Envoyer(texte, destinataires);
      AResultat.CompterEnvoye();
      envoye = true;
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      AResultat.CompterRejete(destinataires);
      AResultat.AjouterResultat(CreerErreur(e.Message()).get());
    }
    if (envoye && AParametres.ConserverUneCopie) {
      try {
        courrier->CreerCopieDeSauvegarde(AParametres.AdresseDesCopies);
        AClient.Envoyer(courrier->EntetesEtContenu(AParametres), courrier->AdressesDestinataires());
      } catch (const EAbort&) {
        throw;
      } catch (const Exception& e) {
        JournaliserEchec("Application", LireChaine(EnvoiCourriersHtml_RS_CopieNonEnvoyee), e.Message(),
                         TGraviteEchec::Avertissement);
      }
    }
    if (FProgression) FProgression->Progresser(1);
  }
}

TRef<IResultat> TEnvoiCourriersHtml::EnvoyerTout(const TypeParametresSmtp& AParametres,
                                                 TRef<IAttenteRetourAsynchrone> AAttente, TCustomTraceur* ATraceur) {
  if (FClientSmtp) throw Exception(LireChaine(EnvoiCourriersHtml_RS_Reentrance));
  const TGardeSortie vider([this] { FCourriers.clear(); });
  if (FCourriers.empty()) return CreerErreur(LireChaine(EnvoiCourriersHtml_RS_AucunCourrier));
  const TRef<TResultatEnvoiCourriersHtml> resultat = CreerRef<TResultatEnvoiCourriersHtml>();
  try {
    const std::string date = TCourrierHtml::GetDateRfc822();
    for (const auto& courrier : FCourriers) courrier->Finaliser(date);
    TClientSmtp client(AParametres, std::move(AAttente), ATraceur);
    FClientSmtp = &client;
    const TGardeSortie oublier([this] { FClientSmtp = nullptr; });
    client.DebutSessionSmtp();
    if (FProgression) FProgression->SetValeurMax(static_cast<uint32_t>(FCourriers.size() - 1));
    EnvoyerCourriers(client, AParametres, *resultat);
    client.FinSessionSmtp();
  } catch (const Exception& e) {
    const TRef<IResultat> erreur = CreerErreur(e.Message());
    erreur->AjouterResultat(resultat.get());
    return erreur;
  }
  return TRef<IResultat>(resultat);
}

TRef<IResultat> TEnvoiCourriersHtml::EnvoyerTout() {
  TypeParametresSmtp parametres;
  ObtenirParametresSmtp(parametres);
  return EnvoyerTout(parametres, CreerAttenteRetourAsynchrone(), nullptr);
}

bool TEnvoiCourriersHtml::EnvoyerUnEMailIsole(std::string_view ANomGeneriqueProduit,
                                              std::string_view ANomProduitEtVersion, std::string_view ADestinataire,
                                              std::string_view AObjet, std::string_view ACorps,
                                              const TypeParametresSmtp& AParametres,
                                              TRef<IAttenteRetourAsynchrone> AAttente, TCustomTraceur* ATraceur) {
  try {
    TEnvoiCourriersHtml envoi(ANomGeneriqueProduit, ANomProduitEtVersion);
    TCourrierHtml* courrier = envoi.NouveauCourrierHtml();
    courrier->AjouterDestinataire("<" + std::string(ADestinataire) + ">", TCourrierHtml::Direct);
    courrier->SetTitre(std::string(AObjet));
    courrier->SetContenuHtml(TCourrierHtml::DebutHTML(AObjet) +
                             RemplacerFinsDeLigneParBr(EncoderEntitesXml(ACorps, false)) + "\r\n" +
                             TCourrierHtml::FinHTML());
    const TRef<IResultat> resultat = envoi.EnvoyerTout(AParametres, std::move(AAttente), ATraceur);
    return resultat && !resultat->EstErreur();
  } catch (const Exception& e) {
    IgnorerException(e, "envoi d'un courrier électronique isolé");
    return false;
  }
}

}  // namespace korvo
