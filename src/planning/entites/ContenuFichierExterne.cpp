#include "planning/entites/ContenuFichierExterne.h"

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "platform/OctetsRecycles.h"

namespace korvo {

KORVO_RS(ContenuFichierExterne, FichierDesynchronise,
         "Le fichier externe %s ne correspond pas à sa taille ou à sa somme de contrôle enregistrées");

void ChargerContenuVerifie(IServiceFichierExterne& AFichiers, TBaseXiZK& ABase, uint32_t AFichierExterne,
                           TMemoryStream& AContenu) {
  AFichiers.GetStreamFichier(AFichierExterne, AContenu);
  TypeFichierExterne fichier;
  ABase.XiFichierExterne->LireArticleExistant(AFichierExterne, fichier);
  int64_t taille = 0;
  std::string checksum;
  TServiceFichierExterne::Mesurer(AContenu, taille, checksum);
  if (taille != fichier.Taille || checksum != fichier.Checksum)
    LeverErreurFichierExterne(CRFEX_FichierDesynchroniseBase,
                              Format(ContenuFichierExterne_RS_FichierDesynchronise, {fichier.CheminRelatif}));
}

void ChargerOctetsVerifies(IServiceFichierExterne& AFichiers, TBaseXiZK& ABase, uint32_t AFichierExterne,
                           std::vector<uint8_t>& AOctets) {
  TMemoryStream contenu;
  ChargerContenuVerifie(AFichiers, ABase, AFichierExterne, contenu);
  const auto taille = static_cast<size_t>(contenu.GetSize());
  std::vector<uint8_t> octets = PrendreOctets(taille, taille + kMargeOctetsRecycles);
  octets.assign(contenu.Memory(), contenu.Memory() + taille);
  RendreOctets(AOctets);
  AOctets.swap(octets);
}

}  // namespace korvo
