"""The 76 process fluids by number: the name the program lists, the real fluid behind it
(CAS number), and CoolProp's name where CoolProp has an equation of state for it.

Numbers follow the program's name list (sorted case-blind, a hyphen before any letter).
"i-Hexane" is 2-methylpentane, "i-Octane" 2,2,4-trimethylpentane; the plain alcohol names
(Butanol, Heptanol, Hexanol, Pentanol, Propanol) are the 1-isomers.
"""

from __future__ import annotations

from dataclasses import dataclass


@dataclass(frozen=True)
class ProcessFluid:
    number: int
    name: str  # the text of the program's name list
    identity: str  # the real fluid
    cas: str
    coolprop: str | None  # CoolProp's fluid name, None where CoolProp has no model


FLUIDS: tuple[ProcessFluid, ...] = tuple(ProcessFluid(*row) for row in (
    (1, "1-Butene", "1-butene", "106-98-9", "1-Butene"),
    (2, "1-Hexene", "1-hexene", "592-41-6", None),
    (3, "1-Pentene", "1-pentene", "109-67-1", None),
    (4, "Acetaldehyde", "acetaldehyde", "75-07-0", None),
    (5, "Aceticacid", "acetic acid", "64-19-7", None),
    (6, "Acetone", "acetone", "67-64-1", "Acetone"),
    (7, "Acetonitrile", "acetonitrile", "75-05-8", None),
    (8, "Allylalcohol", "allyl alcohol (2-propen-1-ol)", "107-18-6", None),
    (9, "Aniline", "aniline", "62-53-3", None),
    (10, "Benzene", "benzene", "71-43-2", "Benzene"),
    (11, "Butanol", "1-butanol", "71-36-3", None),
    (12, "Butylacetate", "n-butyl acetate", "123-86-4", None),
    (13, "Butyraldehyde", "butanal", "123-72-8", None),
    (14, "Butyricacid", "butanoic acid", "107-92-6", None),
    (15, "Butyronitrile", "butanenitrile", "109-74-0", None),
    (16, "Carbontetrachloride", "tetrachloromethane", "56-23-5", None),
    (17, "Chlorobenzene", "chlorobenzene", "108-90-7", None),
    (18, "Chloroform", "trichloromethane", "67-66-3", None),
    (19, "Cumene(i-Propylbenzene)", "isopropylbenzene", "98-82-8", None),
    (20, "Cyklohexane", "cyclohexane", "110-82-7", "CycloHexane"),
    (21, "Diethylamine", "diethylamine", "109-89-7", None),
    (22, "Diethyleneglycol", "diethylene glycol", "111-46-6", None),
    (23, "Diethylketone(DEK)", "3-pentanone", "96-22-0", None),
    (24, "Dimethylacetamide(DMA)", "N,N-dimethylacetamide", "127-19-5", None),
    (25, "Dimethylformamide(DMF)", "N,N-dimethylformamide", "68-12-2", None),
    (26, "Dioxane", "1,4-dioxane", "123-91-1", None),
    (27, "Ethane", "ethane", "74-84-0", "Ethane"),
    (28, "Ethanol", "ethanol", "64-17-5", "Ethanol"),
    (29, "Ethylacetate", "ethyl acetate", "141-78-6", None),
    (30, "Ethylamine", "ethylamine", "75-04-7", None),
    (31, "Ethylbenzene", "ethylbenzene", "100-41-4", "EthylBenzene"),
    (32, "Ethylether", "diethyl ether", "60-29-7", "DiethylEther"),
    (33, "Formicacid", "formic acid", "64-18-6", None),
    (34, "Furfural", "furfural", "98-01-1", None),
    (35, "Glycerine", "glycerol", "56-81-5", None),
    (36, "Heptanol", "1-heptanol", "111-70-6", None),
    (37, "Hexanol", "1-hexanol", "111-27-3", None),
    (38, "i-Butane", "isobutane", "75-28-5", "IsoButane"),
    (39, "i-Butanol", "2-methyl-1-propanol", "78-83-1", None),
    (40, "i-Hexane", "2-methylpentane", "107-83-5", "Isohexane"),
    (41, "i-Octane", "2,2,4-trimethylpentane", "540-84-1", None),
    (42, "i-Pentane", "isopentane", "78-78-4", "Isopentane"),
    (43, "i-Propanol", "2-propanol", "67-63-0", None),
    (44, "meta-Xylene", "m-xylene", "108-38-3", "m-Xylene"),
    (45, "Methanol", "methanol", "67-56-1", "Methanol"),
    (46, "Methyl-ethylketone(MEK)", "2-butanone", "78-93-3", None),
    (47, "Methyl-ibutylketone(MIBK)", "4-methyl-2-pentanone", "108-10-1", None),
    (48, "Methylchloride", "chloromethane", "74-87-3", "R40"),
    (49, "Methylenechloride", "dichloromethane", "75-09-2", None),
    (50, "n-Butane", "n-butane", "106-97-8", "n-Butane"),
    (51, "n-Heptane", "n-heptane", "142-82-5", "n-Heptane"),
    (52, "n-Hexane", "n-hexane", "110-54-3", "n-Hexane"),
    (53, "n-Octane", "n-octane", "111-65-9", "n-Octane"),
    (54, "n-Pentane", "n-pentane", "109-66-0", "n-Pentane"),
    (55, "orto-Xylene", "o-xylene", "95-47-6", "o-Xylene"),
    (56, "para-Xylene", "p-xylene", "106-42-3", "p-Xylene"),
    (57, "Pentanol", "1-pentanol", "71-41-0", None),
    (58, "Perchlorethylene", "tetrachloroethylene", "127-18-4", None),
    (59, "Phenol", "phenol", "108-95-2", None),
    (60, "Propane", "propane", "74-98-6", "n-Propane"),
    (61, "Propanol", "1-propanol", "71-23-8", None),
    (62, "Propene", "propylene", "115-07-1", "Propylene"),
    (63, "Propionaldehyde", "propanal", "123-38-6", None),
    (64, "Propionicacid", "propanoic acid", "79-09-4", None),
    (65, "Propionitrile", "propanenitrile", "107-12-0", None),
    (66, "Propylbenzene", "n-propylbenzene", "103-65-1", None),
    (67, "Pyridine", "pyridine", "110-86-1", None),
    (68, "s-Butanol", "2-butanol", "78-92-2", None),
    (69, "Styrene", "styrene", "100-42-5", None),
    (70, "t-Butanol", "2-methyl-2-propanol", "75-65-0", None),
    (71, "Tetrahydrofuran(THF)", "tetrahydrofuran", "109-99-9", "Tetrahydrofuran"),
    (72, "Toluene", "toluene", "108-88-3", "Toluene"),
    (73, "Trichlorethylene", "trichloroethylene", "79-01-6", None),
    (74, "Triethyleneglycol", "triethylene glycol", "112-27-6", None),
    (75, "Vinylchloride", "chloroethene", "75-01-4", "VinylChloride"),
    (76, "Water", "water", "7732-18-5", "Water"),
))

BY_NUMBER = {fluid.number: fluid for fluid in FLUIDS}
