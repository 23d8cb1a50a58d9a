#include "CommunProduits/ImportExportEcrans/AssistantsAutomatiques.h"

#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/FicheNewExport.h"
#include "CommunProduits/ImportExportEcrans/FicheNewImport.h"
#include "CommunProduits/ImportExportEcrans/OuvertureParametresAutomatiques.h"
#include "bases/ListeNetBases.h"
#include "planning/entites/ServiceZK_ExportTexte.h"
#include "planning/entites/ServiceZK_ImportTexte.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ServicesImportsCP.h"

namespace korvo {

namespace {

template <class I>
TRef<I> ServiceOuRien(TBaseXiZK& ABase) {
  TListeProxiesServicesInvocables* liste = ABase.ListeProxies();
  return liste ? liste->GetService<I>() : TRef<I>();
}

}  // namespace

void AfficherAssistantExportAutomatique(TBaseXiZK& ABase) {
  TFicheNewExport fiche;
  fiche.Initialiser(ABase.ParametresExportTexte, ServiceOuRien<IServiceExportTexte>(ABase));
  AfficherModalementEcranImportExport(fiche);
}

void AfficherAssistantImportAutomatique(TBaseXiZK& ABase) {
  std::string dossier;
  if (TRef<IListeNetBases> bases = GetListeNetBases()) dossier = bases->RepertoireBaseDuRang(0);
  TRef<IServiceSourceImportAuto> sources = ServiceOuRien<IServiceSourceImportAuto>(ABase);
  TFicheNewImport fiche;
  fiche.Initialiser(ABase.ParametresImportTexte, ServiceOuRien<IServiceImportTexte>(ABase),
                    {ABase.XiSourceImportAuto, sources.get()}, dossier);
  AfficherModalementEcranImportExport(fiche);
}

void InscrireAssistantsAutomatiques(TBaseXiZK* ABase) {
  if (!ABase) {
    SetOuvertureParametresExportAutomatique({});
    SetOuvertureParametresImportAutomatique({});
    return;
  }
  SetOuvertureParametresExportAutomatique([ABase] { AfficherAssistantExportAutomatique(*ABase); });
  SetOuvertureParametresImportAutomatique([ABase] { AfficherAssistantImportAutomatique(*ABase); });
}

}  // namespace korvo
