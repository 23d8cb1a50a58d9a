#include "http/clientweb/SupHttpSaisiesReservationDeSalle.h"

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

namespace {

constexpr const char* kAction = "Saisie web : retrait d'une demande de réservation";

}  // namespace

void THttpSaisiesReservationDeSalle::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& b = *BaseZK();
  TypeDemandeurDemandeReservation demandeur = ddrProfesseur;
  if (AParametres.GenreUtilisateur == RessourceInternetEnseignants) {
    demandeur = ddrProfesseur;
  } else if (AParametres.GenreUtilisateur == RessourceInternetAdministratifs) {
    demandeur = ddrUtilisateur;
  } else {
    EErreurCritiqueSaisieHttp::Declencher(LireChaine(SaisieReservationDeSalle_RS_GenreUtilisateurIncorrect));
  }
  TXmlUtilitaireXi* demandes = XmlDonnee()->ConvertisseurDeTable(b.XiDemandeReservation);
  Verifier(demandes != nullptr);
  TNoeudXml racine = AParametres.NoeudParametres, courant;
  for (TNoeudXml n = TXmlUtilitaire::GetFirst(courant, racine, "Demande"); n;
       n = TXmlUtilitaire::GetNext(courant, racine, "Demande")) {
    try {
      uint32_t demande = 0;
      if (!demandes->GetNumeroNoeud(n, {}, demande)) {
        JournaliserEchec("Application", kAction, "référence de demande inconnue", TGraviteEchec::Avertissement);
        continue;
      }
      const TypeDemandeReservation* d = b.XiDemandeReservation->Contenu(demande);
      if (d->GenreDemandeur != demandeur || d->NumeroDemandeur != AParametres.NumeroUtilisateur)
        EAnnulationSaisieHttp::Declencher(LireChaine(SaisieReservationDeSalle_RS_DemandeEtrangere));
      if (TXmlUtilitaireXi::GetEtat(n) != XmlEtatNoeud_Modification) continue;
      int32_t problemes = 0;
      // The outcome is not the entry's: a refusal leaves its journal line only.
      try {
        TRef<IResultat> r = ServiceDeBase<IServiceDemandeReservation>(b)->ModifierEtatDemandeTableau(
            {demande}, tdrDemandeAnnulee, demandeur == ddrProfesseur ? AParametres.NumeroUtilisateur : 0, false,
            problemes, false, OOT_AnnulerSiErreur);
        if (r && r->EstErreur()) JournaliserEchec("Application", kAction, r->GetTexte(), TGraviteEchec::Avertissement);
      } catch (const Exception& e) {
        JournaliserEchec("Application", kAction, e.Message(), TGraviteEchec::Avertissement);
      }
    } catch (const EAnnulationSaisieHttp& a) {
      JournaliserEchec("Application", kAction, a.Message(), TGraviteEchec::Avertissement);
      AParametres.TraiterException(a);
    }
  }
}

}  // namespace korvo
