-- The sample external information database: one record per catalogued component in the table
-- "Device", keyed by its external index code. Built into SAMPLE.EID with the sqlite3 command.
CREATE TABLE Device (
  Code VARCHAR(16) PRIMARY KEY,
  PartName VARCHAR(24),
  Description VARCHAR(40),
  Maker VARCHAR(20),
  Package VARCHAR(12)
);
INSERT INTO Device VALUES
  ('RES-0805', 'R-0805', 'Thick film resistor 0805 1 %', 'Ohmtek', '0805'),
  ('RES-0603', 'R-0603', 'Thick film resistor 0603 1 %', 'Ohmtek', '0603'),
  ('RES-AX400', 'R-AXIAL', 'Metal film resistor 1/4 W', 'Ohmtek', 'AXIAL400'),
  ('CAP-0805', 'C-0805', 'Ceramic capacitor X7R 0805', 'Capacita', '0805'),
  ('CAP-EL200', 'C-ELKO', 'Aluminium electrolytic 105 C', 'Capacita', 'RADIAL200'),
  ('IND-AX400', 'L-AXIAL', 'Axial inductor', NULL, 'AXIAL400'),
  ('DIO-4148', '1N4148', 'Small signal diode 100 V', 'Semitron', 'SOD123'),
  ('DIO-Z5V1', 'BZX84C5V1', 'Zener diode 5.1 V 250 mW', 'Semitron', 'SOD123'),
  ('LED-5R', 'LED-RED', 'LED 5 mm red diffused', 'Lumina', 'LED5MM'),
  ('TR-BC547', 'BC547B', 'NPN transistor 45 V 100 mA', 'Semitron', 'TO92'),
  ('TR-BC557', 'BC557B', 'PNP transistor 45 V 100 mA', 'Semitron', 'TO92'),
  ('TR-2N7002', '2N7002', 'N-channel MOSFET 60 V 300 mA', 'Semitron', 'SOT23'),
  ('IC-7400', 'SN7400N', 'Quad 2-input NAND gate', 'Logica', 'DIP14'),
  ('IC-74HC00', '74HC00N', 'Quad 2-input NAND gate, CMOS', 'Logica', 'DIP14'),
  ('IC-74HC02', '74HC02D', 'Quad 2-input NOR gate, CMOS', 'Logica', 'SO14'),
  ('IC-74HC04', '74HC04D', 'Hex inverter, CMOS', 'Logica', 'SO14'),
  ('IC-74HC74', '74HC74N', 'Dual D flip-flop, CMOS', 'Logica', 'DIP14'),
  ('IC-LM358', 'LM358N', 'Dual operational amplifier', 'Analogix', 'DIP8'),
  ('IC-TL072', 'TL072CD', 'Dual JFET operational amplifier', 'Analogix', 'SO8'),
  ('XTL-16M', 'XTAL-16M', 'Crystal 16 MHz 18 pF', 'Quartzline', 'HC49'),
  ('CON-HDR2', 'HEADER-2', 'Pin header 2 way 2.54 mm', 'Connecta', 'HDR2'),
  ('IC-PLD16', 'PLD16', 'Logic device, 16 pins', 'Logica', 'PGA16');
