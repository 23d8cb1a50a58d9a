#include "CommunProduits/ImportExport/MiseAJourProduit.h"

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "bases/ListeNetBases.h"

namespace korvo {

bool LancerMiseAJourProduit(TObjet* /*ASender*/, const TypeVersion& AVersion) {
  const int32_t rang = RangBaseCourante();
  if (TRef<IListeNetBases> liste = GetListeNetBases();
      liste && liste->BaseDuRangUtilisable(rang) && liste->BaseDuRangModifiee(rang)) {
    AfficherMessageSimple(true, LireChaine(MiseAJourProduit_RS_EnregistrezAvantMiseAJourFTP), "",
                          GenreMessageInformation, BoutonFermer);
    return false;
  }
  TRef<IInformationApplication> information = GetInformationApplication();
  const uint8_t genre = (information ? information->GetGenreApplication() : GenreApplicationServeur) & 0x7F;
  TRef<IMiseAJourLogiciel> miseAJour = GetMiseAJourLogiciel();
  if (!miseAJour) return false;
  switch (genre) {
    case 0:
    case 5:
      return miseAJour->MAJAuto(true, false, TypeVersion::Create({11, 0, 5, 6}, {}), MajOR_VersionSuperieure);
    case 1:
    case 2:
    case 4:
    case 6:
      return miseAJour->MAJAuto(true, false, AVersion, MajOR_VersionExacte);
    default:
      return false;
  }
}

TRef<IServiceExportTaviron> GetServiceExportTaviron(TBaseXi& ABase) {
  TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  if (!liste || !liste->ProxyRecense(IServiceExportTaviron::IID)) return nullptr;
  return liste->GetService<IServiceExportTaviron>();
}

}  // namespace korvo
