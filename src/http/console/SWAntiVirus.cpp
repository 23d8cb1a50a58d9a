#include "http/console/SWAntiVirus.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "http/soap/AppelantSoap.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/I_AdminJournalEvenement.h"

namespace korvo {

void TSWAntiVirus::DefinirParametresSse(bool AInterrogerServeur, const std::string& ANomServeur, uint16_t APortTcp) {
  plateforme::VerifierThreadPrincipal();
  if (APortTcp == 0) throw Exception(Format(SWAntiVirus_RS_PortInvalide, {APortTcp}));
  TypeParametresSse parametres = ParametresSseParDefaut();
  parametres.FInterrogerServeur = AInterrogerServeur;
  ResoudreServeur(parametres, ANomServeur);
  parametres.FPortTcpServeur = APortTcp;
  TesterServeur(parametres);

  std::string texte = Format(AInterrogerServeur ? SWAntiVirus_RS_ServeurAccepte : SWAntiVirus_RS_AnalyseDesactivee,
                             {DescriptionServeurSse(parametres)});
  if (!AppelantSoapCourant().empty()) texte = Format(SWAntiVirus_RS_ParSession, {texte, AppelantSoapCourant()});
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(kJournalHistorique, NAJ_Normal, texte);
  if (TRef<IGestionParametresSse> gestion = GetGestionParametresSse()) gestion->DefinirParametresSse(parametres);
}

}  // namespace korvo
