// TOrdreRechercherInfosArchive: a client asks its data server for the inventory of the served base's backups and
// archives. The request carries nothing after the common part. The answer, after the common part, with the binary
// formatter: the number of entries (32-bit signed), then per entry its kind (1 byte: 0 archive, 1 backup, 2 base in
// service), its date (8-byte double), the counts of its card in order (4 bytes unsigned each, the three flags
// 1 byte), and its full path (string). Answered only to a logged administrator of the data server: any other
// connection gets an empty list and the insufficient-rights result, journalled. Main thread only.
#pragma once

#include "CommunProduits/ArchivagesEtSauvegardes/InventaireSauvegardesArchives.h"
#include "bases/OrdreReseau.h"

namespace korvo {

KORVO_RS(OrdreRechercherInfosArchive, Refuse, "Inventaire des sauvegardes refusé : connexion %0:d");
KORVO_RS(OrdreRechercherInfosArchive, EntreeIllisible, "Inventaire des sauvegardes : entrée illisible");

class TOrdreRechercherInfosArchive : public TRequeteReseau {
  KORVO_SERIALISABLE(TOrdreRechercherInfosArchive, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;

  TArrayOfTypeAffichageListeArchi FListe;

  // The inventory with the served base's settings (a folder left empty: the base's default one).
  void Executer() override;
  TypeSensOrdre SensAutorise() const override { return SO_VersServeur; }
  void SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
  // Replaces the list; an unknown kind raises EntreeIllisible.
  void DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) override;
};

// The list as the answer writes it, and its reading (the list replaced).
void EcrireListeAffichageArchi(IFormatter* formateur, const TArrayOfTypeAffichageListeArchi& liste);
void LireListeAffichageArchi(IFormatter* formateur, TArrayOfTypeAffichageListeArchi& liste);

// Registers the class by name.
void InitialiserOrdreRechercherInfosArchive();

}  // namespace korvo
